/*
 * Registers the button pictures by appending entries to a list. Each entry joins a file name,
 * size, description and matte colour to a function that paints the picture. Adding an entry paints
 * nothing; drawing happens when the stored function is called with a painter and a size. One shape
 * function serves several states of a button, and the entries differ in colours or a flag, so a
 * change to a shape reaches each of those states. The glyphs use fixed pixel coordinates that suit
 * the sizes set in ButtonArt::addTo, so sizes and coordinates have to change together.
 */
#include "ButtonArt.h"

#include "ArtKit.h"

#include <QPainterPath>

namespace golf::art {

namespace {

// Faces of the push buttons: white or yellow text stands on them, and the toolkit's gray text of
// a disabled button too, so every face stays dark.
void buttonFace(
    QPainter &p, const QSize &s, const QColor &top, const QColor &bottom, const QColor &outline, bool pressed)
{
    const QRectF r(0, 0, s.width(), s.height());
    ArtKit::face(p, r, 3, top, bottom, outline);
    p.setBrush(Qt::NoBrush);
    // The pressed look swaps the gloss for a dark line under the top edge and a ring. The face
    // below is already painted, so both branches just add to it.
    if (pressed) {
        p.setPen(ArtKit::pen(QColor(0, 0, 0, 90), 1));
        p.drawLine(QPointF(4, 1.5), QPointF(s.width() - 4, 1.5));
        // Pressed and selected (a round's tab, a date toggle) share this face: a light ring inside
        // the outline marks it apart from the normal face, which is as dark.
        p.setPen(ArtKit::pen(Ink::PaleGreen, 2));
        // The ring's pen is 2 wide and centred 2.5 in from the edge, so it covers 1.5 to 3.5 and
        // leaves the outline visible.
        p.drawRoundedRect(QRectF(2.5, 2.5, s.width() - 5, s.height() - 5), 2, 2);
    } else {
        // A soft gloss on the upper half.
        QColor gloss(255, 255, 255, 30);
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        // On the 25 high face the gloss is 10.5 high and ends at y 12, just above the middle. Its
        // low alpha lets the gradient show through.
        p.drawRoundedRect(QRectF(2, 1.5, s.width() - 4, s.height() * 0.42), 3, 3);
        p.setPen(ArtKit::pen(QColor(255, 255, 255, 70), 1));
        p.drawLine(QPointF(4, 1.5), QPointF(s.width() - 4, 1.5));
    }
}

// Diary month buttons: a small pill with a chevron pointing back or forward.
void diaryButton(
    QPainter &p, const QSize &s, bool left, const QColor &top, const QColor &bottom, const QColor &arrow)
{
    // The outline is mixed from the bottom colour, so each look of the button gets a matching rim
    // without a colour of its own in the table.
    ArtKit::face(
        p, QRectF(0, 0, s.width(), s.height()), 5, top, bottom, ArtKit::mix(bottom, Ink::DarkGreen, 0.5));
    const qreal cx = s.width() / 2.0, cy = s.height() / 2.0;
    // Direction sign: it mirrors each chevron about its own offset, so one set of coordinates
    // serves both buttons.
    const qreal d = left ? -1 : 1;
    p.setPen(ArtKit::pen(arrow, 1.8));
    // The chevrons are open paths, which drawPath would fill as triangles if a brush were still
    // set.
    p.setBrush(Qt::NoBrush);
    // Draws two chevrons side by side. On the 35 x 13 button cx is 17.5, so pointing right they
    // run from x 11 to 15 and from 18 to 22; pointing left the tips are at 12 and 19.
    for (qreal off : { -4.0, 3.0 }) {
        QPainterPath chevron;
        chevron.moveTo(cx + off - d * 2.5, cy - 3.5);
        chevron.lineTo(cx + off + d * 1.5, cy);
        chevron.lineTo(cx + off - d * 2.5, cy + 3.5);
        p.drawPath(chevron);
    }
}

// The small row buttons stand on the card's tee colour, which may be black, so each sits on its
// own white tile.
void tile(QPainter &p, const QSize &s, bool enabled)
{
    // Covers the whole picture, so it has to be painted before the glyph. The enabled flag picks
    // just the colours; the caller passes matching glyph colours itself.
    ArtKit::face(p, QRectF(0, 0, s.width(), s.height()), 3, enabled ? Ink::White : Ink::OffWhite,
        enabled ? Ink::VeryLightGreen : Ink::VeryLightGrey, enabled ? Ink::StandardGreen : Ink::LightGrey);
}

// Draws the pencil lying flat around the origin, then lets the painter turn it. The point is at
// the negative x end, so the turn of -45 degrees puts it at the lower left.
void pencil(QPainter &p, const QColor &body, const QColor &tip)
{
    // The save and restore pair keeps the shift and the turn from reaching whatever is drawn next
    // with this painter.
    p.save();
    // Moves the origin to the centre of the 18 x 18 icon; another icon size needs another centre.
    // The tip at (-7.5, 0) then lands near (3.7, 14.3).
    p.translate(9, 9);
    p.rotate(-45);
    p.setPen(ArtKit::pen(ArtKit::mix(body, Ink::DarkGrey, 0.5), 0.8));
    p.setBrush(body);
    p.drawRect(QRectF(-4.5, -1.8, 8.5, 3.6));
    p.setBrush(tip);
    QPainterPath point;
    point.moveTo(-4.5, -1.8);
    point.lineTo(-7.5, 0);
    point.lineTo(-4.5, 1.8);
    point.closeSubpath();
    p.drawPath(point);
    // The lighter block at the blunt end overlaps the body, which ends at x 4, so no gap shows
    // between them.
    p.setBrush(ArtKit::mix(body, Ink::White, 0.5));
    p.drawRect(QRectF(4, -1.8, 2, 3.6));
    p.restore();
}

// Draws the can first, then the lid, handle and two ribs as single lines in the same pen. The
// coordinates are for the 18 x 18 tile and ignore the picture's size.
void bin(QPainter &p, const QColor &body, const QColor &line)
{
    p.setPen(ArtKit::pen(line, 1));
    p.setBrush(body);
    QPainterPath can;
    can.moveTo(5, 6);
    can.lineTo(13, 6);
    can.lineTo(12, 15);
    can.lineTo(6, 15);
    can.closeSubpath();
    p.drawPath(can);
    p.drawLine(QPointF(4, 4.5), QPointF(14, 4.5));
    p.drawLine(QPointF(7.5, 3), QPointF(10.5, 3));
    p.drawLine(QPointF(7.8, 8), QPointF(8, 13));
    p.drawLine(QPointF(10.2, 8), QPointF(10, 13));
}

// Draws a magnifying glass whose rim and handle share a colour, the handle in a thicker pen.
void lens(QPainter &p, const QColor &rim, const QColor &glass)
{
    p.setPen(ArtKit::pen(rim, 1.8));
    p.setBrush(glass);
    p.drawEllipse(QRectF(3.5, 3.5, 8, 8));
    p.setPen(ArtKit::pen(rim, 2.6));
    // The circle has its centre at 7.5 and radius 4, so its lower right edge is near (10.3, 10.3).
    // Starting the handle at 10.8 still touches the 1.8 wide rim, without reaching into the glass.
    p.drawLine(QPointF(10.8, 10.8), QPointF(14.5, 14.5));
}

// Returns a closed five-pointed star around c, built from ten corners that alternate between the
// outer and inner radius.
QPainterPath star(QPointF c, qreal outer, qreal inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? outer : inner;
        // Steps of 36 degrees starting at -90, which is straight up because y grows downward. With
        // centre (10, 10.6) and radii 7 and 3, corner 0 is at (10, 3.6) and corner 1 lies on the
        // inner radius at -54 degrees.
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// The default-card marker: a round badge with a star.
void defaultBadge(
    QPainter &p, const QColor &disc, const QColor &rim, const QColor &starFill, const QColor &starLine)
{
    p.setPen(ArtKit::pen(rim, 1.2));
    p.setBrush(disc);
    p.drawEllipse(QRectF(1, 1, 18, 18));
    p.setPen(ArtKit::pen(starLine, 1));
    p.setBrush(starFill);
    // The centre sits 0.6 below the disc's because a star reaches higher than it hangs: it spans y
    // 3.6 to about 16.3, which looks centred on 10.
    p.drawPath(star(QPointF(10, 10.6), 7, 3));
}

// Draws three stacked drums and a tick, in coordinates for the 20 x 20 tile.
void database(QPainter &p)
{
    const QColor body(70, 140, 200);
    const QColor line(30, 80, 130);
    p.setPen(ArtKit::pen(line, 1));
    // Goes from the bottom drum up, with tops at 12, 8 and 4. Each drum is 6 high but the step is
    // 4, so the upper one has to be painted later to cover the lid below it.
    for (int i = 2; i >= 0; --i) {
        const qreal top = 4 + i * 4;
        QPainterPath drum;
        drum.moveTo(4, top + 1.5);
        drum.lineTo(4, top + 4.5);
        // Qt arcs run anticlockwise from three o'clock, so 180 with a sweep of 180 goes from the
        // left side through the bottom to the right and makes the rounded underside.
        drum.arcTo(QRectF(4, top + 3, 12, 3), 180, 180);
        drum.lineTo(16, top + 1.5);
        p.setBrush(ArtKit::mix(body, Ink::White, 0.1 * i));
        p.drawPath(drum);
        p.setBrush(ArtKit::mix(body, Ink::White, 0.45));
        // The lid comes after the side wall and hides its open top edge.
        p.drawEllipse(QRectF(4, top, 12, 3));
    }
    // A green tick: the card follows the shared course database.
    p.setPen(ArtKit::pen(Ink::White, 3));
    QPainterPath tick;
    tick.moveTo(10.5, 14.5);
    tick.lineTo(13, 17);
    tick.lineTo(18, 11.5);
    p.drawPath(tick);
    p.setPen(ArtKit::pen(QColor(30, 140, 60), 1.6));
    p.drawPath(tick);
}

// Draws a monitor on a stand, from the casing inward and then downward, in coordinates for the 20
// x 20 tile.
void computer(QPainter &p)
{
    p.setPen(ArtKit::pen(Ink::DarkGrey, 1));
    p.setBrush(QColor(90, 96, 104));
    p.drawRoundedRect(QRectF(2.5, 3.5, 15, 10.5), 1.5, 1.5);
    p.setBrush(Ink::MidLightGreen);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(4, 5, 12, 7.5));
    // A tiny fairway on the screen.
    p.setBrush(Ink::StandardGreen);
    QPainterPath hill;
    hill.moveTo(4, 12.5);
    // The hill starts and ends on the screen's own edges, x 4 and 16 with its base at y 12.5, so
    // it needs no clipping.
    hill.quadTo(9, 8, 16, 11);
    hill.lineTo(16, 12.5);
    hill.closeSubpath();
    p.drawPath(hill);
    p.setPen(ArtKit::pen(Ink::DarkGrey, 1));
    p.setBrush(QColor(120, 126, 134));
    // The stand fills the gap from the casing's lower edge at y 14 to the foot at y 16.
    p.drawRect(QRectF(8.5, 14, 3, 2));
    p.drawRoundedRect(QRectF(5.5, 16, 9, 1.8), 0.8, 0.8);
}

// Shortens the entries below by turning plain literals into strings. They are read as Latin-1, so
// a name or description with other characters would come out wrong.
SkinImage image(const char *name, QSize size, const char *shows, QColor matte,
    std::function<void(QPainter &, const QSize &)> draw)
{
    return SkinImage { QString::fromLatin1(name), size, QString::fromLatin1(shows), matte, std::move(draw) };
}

} // namespace

void ButtonArt::addTo(QList<SkinImage> &images)
{
    const QSize face(70, 25);
    images << image("button70normal.gif", face, "Push-button face, normal (also mouse-over and disabled)",
        Ink::ButtonFill, [](QPainter &p, const QSize &s) {
            buttonFace(p, s, QColor(30, 96, 62), QColor(0, 48, 18), Ink::DarkGreen, false);
        });
    images << image("buttonclicked.gif", face, "Push-button face, pressed or selected", Ink::ButtonFill,
        [](QPainter &p, const QSize &s) {
            // The gradient runs the other way from the normal face, dark at the top and light at
            // the bottom, which makes the button look pushed in.
            buttonFace(p, s, QColor(0, 40, 12), QColor(30, 96, 62), Ink::DarkGreen, true);
        });
    images << image("buttonmouseover.gif", face, "Push-button face under the mouse", Ink::ButtonFill,
        [](QPainter &p, const QSize &s) {
            buttonFace(p, s, QColor(76, 150, 110), QColor(24, 90, 52), Ink::DarkGreen, false);
        });
    images << image("buttongreyed.gif", face, "Push-button face, disabled", Ink::ButtonFill,
        [](QPainter &p, const QSize &s) {
            buttonFace(p, s, QColor(200, 200, 200), QColor(160, 160, 160), Ink::MidGrey, false);
        });

    const QSize diary(35, 13);
    const QColor titleBar = Ink::PaleGreen;
    // One look shared by the left and right button: the end of the file name, the end of the
    // description and the colours.
    struct DiaryLook
    {
        const char *suffix;
        const char *shows;
        QColor top, bottom, arrow;
    };
    const DiaryLook looks[] = {
        { "normal.gif", "normal", QColor(48, 120, 84), QColor(10, 66, 34), Ink::White },
        { "over.gif", "under the mouse", QColor(86, 160, 120), QColor(30, 100, 60), QColor(255, 255, 0) },
        { "clicked.gif", "pressed (the left one also disabled)", QColor(0, 40, 12), QColor(20, 80, 46),
            Ink::PaleGreen },
        { "greyed.gif", "disabled", Ink::VeryLightGrey, Ink::LightGrey, Ink::MidGrey },
    };
    for (bool left : { true, false }) {
        for (const DiaryLook &look : looks) {
            // QByteArray compares the text; comparing the two char pointers would compare
            // addresses. The skip leaves seven diary pictures, three for the left button and four
            // for the right.
            if (left && QByteArray(look.suffix) == "greyed.gif")
                continue; // the disabled left button shows the pressed picture
            const QString name
                = QString::fromLatin1(left ? "diaryleft" : "diaryright") + QLatin1String(look.suffix);
            const QString shows
                = QString::fromLatin1(left ? "Diary previous-month button, " : "Diary next-month button, ")
                + QLatin1String(look.shows);
            // The painting function outlives this loop and the local table, so it captures its own
            // copy of the look instead of a reference.
            const DiaryLook l = look;
            images << SkinImage { name, diary, shows, titleBar, [left, l](QPainter &p, const QSize &s) {
                                     diaryButton(p, s, left, l.top, l.bottom, l.arrow);
                                 } };
        }
    }

    const QSize rowIcon(18, 18);
    const QColor rowMatte = Ink::White;
    images << image("edit.gif", rowIcon, "Amend button of a course-card row: a pencil", rowMatte,
        [](QPainter &p, const QSize &s) {
            tile(p, s, true);
            pencil(p, Ink::Gold, QColor(90, 60, 30));
        });
    images << image(
        "editgrey.gif", rowIcon, "Amend button, disabled", rowMatte, [](QPainter &p, const QSize &s) {
            // The disabled twin reuses the same glyph with grey inks, so the shape stays in place
            // when a button changes state.
            tile(p, s, false);
            pencil(p, Ink::LightGrey, Ink::MidGrey);
        });
    images << image("trash.gif", rowIcon, "Delete button of a course-card row: a bin", rowMatte,
        [](QPainter &p, const QSize &s) {
            tile(p, s, true);
            bin(p, QColor(220, 90, 80), QColor(120, 30, 25));
        });
    images << image(
        "trashgrey.gif", rowIcon, "Delete button, disabled", rowMatte, [](QPainter &p, const QSize &s) {
            tile(p, s, false);
            bin(p, Ink::VeryLightGrey, Ink::MidGrey);
        });
    images << image("view.gif", rowIcon, "View button of a course-card row: a magnifying glass", rowMatte,
        [](QPainter &p, const QSize &s) {
            tile(p, s, true);
            lens(p, Ink::DeepGreen, QColor(200, 230, 250));
        });
    images << image(
        "viewgrey.gif", rowIcon, "View button, disabled", rowMatte, [](QPainter &p, const QSize &s) {
            tile(p, s, false);
            lens(p, Ink::MidGrey, Ink::OffWhite);
        });

    const QSize badge(20, 20);
    // The three badges have no tile: they paint a disc, and the corners of the picture stay
    // untouched.
    images << image("defselected.gif", badge,
        "Default-card button, this card is the default: gold star on green", rowMatte,
        [](QPainter &p, const QSize &) {
            defaultBadge(p, Ink::StandardGreen, Ink::DarkGreen, QColor(255, 214, 64), Ink::DeepGold);
        });
    images << image("defnotselected.gif", badge, "Default-card button, not the default: hollow grey star",
        rowMatte, [](QPainter &p, const QSize &) {
            defaultBadge(p, Ink::White, Ink::LightGrey, Ink::White, Ink::MidGrey);
        });
    images << image("defover.gif", badge,
        "Default-card button under the mouse: pale gold star on a green ring", rowMatte,
        [](QPainter &p, const QSize &) {
            defaultBadge(p, Ink::MidLightGreen, Ink::StandardGreen, QColor(255, 236, 160), Ink::DeepGold);
        });

    images << image("coursedb.gif", badge, "Course-card row: card kept up to date from the course database",
        rowMatte, [](QPainter &p, const QSize &s) {
            tile(p, s, true);
            database(p);
        });
    images << image("coursepc.gif", badge, "Course-card row: card stored locally (a computer)", rowMatte,
        [](QPainter &p, const QSize &s) {
            tile(p, s, true);
            computer(p);
        });
}

} // namespace golf::art
