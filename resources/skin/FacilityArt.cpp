/*
 * Registers the facility buttons and three small clubhouse icons. Two tables, one of facilities
 * and one of states, are crossed so that each facility gets a picture in each state. A picture's
 * painter chooses a tile and a set of inks from the state, draws the facility's pictogram in those
 * inks, and adds a corner badge for two of the states. The pictograms know nothing of states or of
 * the button's size, so a new facility needs one drawing function and one table row. Painting
 * happens when the stored functions are called, not while the list is filled.
 */
#include "FacilityArt.h"

#include "ArtKit.h"

#include <QPainterPath>

namespace golf::art {

namespace {

// Colours of one pictogram: its main ink and the ink of its details.
struct Inks
{
    // Outlines and solid parts such as doors, poles and the coach's body.
    QColor main;
    // Accents such as flags, balls and wheels.
    QColor detail;
    // Large areas such as walls, the bag and the cart's body. When disabled it equals the detail
    // ink, so the accents fade into the shape and the outline carries the picture.
    QColor fill;
};

// Each pictogram is drawn in a 36 x 32 box whose top-left corner is the origin.
void clubHouse(QPainter &p, const Inks &k)
{
    p.setPen(ArtKit::pen(k.main, 1.6));
    p.setBrush(k.fill);
    QPainterPath roof;
    roof.moveTo(2, 15);
    roof.lineTo(18, 5);
    roof.lineTo(34, 15);
    roof.closeSubpath();
    p.drawPath(roof);
    p.drawRect(QRectF(5, 15, 26, 14));
    p.setBrush(k.main);
    p.drawRect(QRectF(15.5, 20, 5, 9));
    p.setBrush(k.detail);
    p.setPen(ArtKit::pen(k.main, 1));
    p.drawRect(QRectF(8, 18.5, 4.5, 4));
    p.drawRect(QRectF(23.5, 18.5, 4.5, 4));
    // A flag on the roof.
    p.setPen(ArtKit::pen(k.main, 1.3));
    // The pole rises to y -1, just above the box. The margin left by facilityFace puts that about
    // 5.5 pixels down the face, still on the tile.
    p.drawLine(QPointF(18, 5), QPointF(18, -1));
    QPainterPath flag;
    flag.moveTo(18, -1);
    flag.lineTo(24, 1);
    flag.lineTo(18, 3);
    flag.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(k.detail);
    p.drawPath(flag);
}

void shop(QPainter &p, const Inks &k)
{
    p.setPen(ArtKit::pen(k.main, 1.6));
    p.setBrush(k.fill);
    QPainterPath bag;
    bag.moveTo(6, 11);
    bag.lineTo(30, 11);
    bag.lineTo(32, 30);
    bag.lineTo(4, 30);
    bag.closeSubpath();
    p.drawPath(bag);
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, so this is the upper half of the ellipse. The
    // handle's ends stop at y 10, right at the bag's top edge at 11.
    p.drawArc(QRectF(12, 3, 12, 14), 0, 180 * 16);
    // A price tag on the bag.
    QPainterPath tag;
    tag.moveTo(12, 17);
    tag.lineTo(21, 17);
    tag.lineTo(25, 21.5);
    tag.lineTo(21, 26);
    tag.lineTo(12, 26);
    tag.closeSubpath();
    p.setPen(ArtKit::pen(k.main, 1.2));
    p.setBrush(k.detail);
    p.drawPath(tag);
    // Painted in the bag's own fill, the dot looks like a hole through the tag.
    p.setBrush(k.fill);
    p.drawEllipse(QPointF(20.5, 21.5), 1.3, 1.3);
}

void drivingRange(QPainter &p, const Inks &k)
{
    // Yardage boards at rising distance, and a ball's flight from the tee.
    p.setPen(ArtKit::pen(k.main, 1.2));
    p.setBrush(k.fill);
    p.drawLine(QPointF(0, 29), QPointF(36, 29));
    const QPointF boards[] = { { 12, 22 }, { 22, 17 }, { 31, 12 } };
    for (QPointF b : boards) {
        // Each post starts at its board's lower edge and runs to the ground line at y 29. The
        // board at (12, 22) ends at y 26 and has a post 3 long; the one at (31, 12) has a post 13
        // long.
        p.drawLine(QPointF(b.x(), b.y() + 4), QPointF(b.x(), 29));
        p.drawRect(QRectF(b.x() - 3, b.y() - 1, 6, 5));
    }
    QPen dash = ArtKit::pen(k.detail, 1.4);
    // Dash lengths are multiples of the pen width: with a pen of 1.4 the dashes are 2.1 long and
    // the gaps 2.8.
    dash.setDashPattern({ 1.5, 2 });
    p.setPen(dash);
    p.setBrush(Qt::NoBrush);
    QPainterPath flight;
    flight.moveTo(4, 26);
    // The control point lies above the box, but the curve doesn't reach it: its highest point is
    // at y 3.5.
    flight.quadTo(14, -4, 33, 6);
    p.drawPath(flight);
    p.setPen(ArtKit::pen(k.main, 1.2));
    p.setBrush(k.detail);
    // Drawn after the flight, so the ball covers the start of the dashed line.
    p.drawEllipse(QRectF(1.5, 23, 5, 5));
    p.drawLine(QPointF(4, 28), QPointF(4, 29));
}

// Draws the balls before the basket, so that the basket's front covers the lowest edges of the
// pile.
void practiceGround(QPainter &p, const Inks &k)
{
    // A wire basket full of balls.
    p.setPen(ArtKit::pen(k.main, 1.6));
    p.setBrush(k.fill);
    QPainterPath basket;
    basket.moveTo(5, 15);
    basket.lineTo(31, 15);
    basket.lineTo(28, 30);
    basket.lineTo(8, 30);
    basket.closeSubpath();
    p.setBrush(k.detail);
    p.setPen(ArtKit::pen(k.main, 1));
    // The lower row of four comes first and the upper three last, so the upper balls overlap the
    // ones they lie on.
    const QPointF balls[]
        = { { 10, 12 }, { 16, 10 }, { 22, 10.5 }, { 27, 12.5 }, { 13, 7 }, { 19.5, 5.5 }, { 25, 7.5 } };
    for (QPointF b : balls)
        p.drawEllipse(b, 3.2, 3.2);
    p.setBrush(k.fill);
    p.setPen(ArtKit::pen(k.main, 1.6));
    p.drawPath(basket);
    p.setPen(ArtKit::pen(k.main, 1));
    // The wires lean inward with the tapering sides: the one at x 12 ends at 12.9, the middle one
    // stays upright, and the one at 24 ends at 23.1.
    for (qreal x : { 12.0, 18.0, 24.0 })
        p.drawLine(QPointF(x, 15), QPointF(x - (x - 18) * 0.15, 30));
    // Halfway down, the sides have come in by 1.5, so a hoop from 6.5 to 29.5 meets them exactly.
    p.drawLine(QPointF(6.5, 22.5), QPointF(29.5, 22.5));
    p.setPen(ArtKit::pen(k.main, 1.6));
    p.setBrush(Qt::NoBrush);
    // Half ellipses that bulge outward: a start of 90 degrees gives the left half, and -90 the
    // right half. Their open ends face the basket.
    p.drawArc(QRectF(2, 10, 7, 9), 90 * 16, 180 * 16);
    p.drawArc(QRectF(27, 10, 7, 9), -90 * 16, 180 * 16);
}

// Paints the green first, then the hole, pole and flag, and last the putter with its ball, since
// each part stands on the one before.
void practiceGreen(QPainter &p, const Inks &k)
{
    p.setPen(ArtKit::pen(k.main, 1.4));
    p.setBrush(k.fill);
    p.drawEllipse(QRectF(1, 17, 34, 13));
    p.setBrush(k.main);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(21, 21.5, 6, 2.6));
    p.setPen(ArtKit::pen(k.main, 1.3));
    p.drawLine(QPointF(24, 22.5), QPointF(24, 2));
    QPainterPath flag;
    flag.moveTo(24, 2);
    flag.lineTo(33, 5.5);
    flag.lineTo(24, 9);
    flag.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(k.detail);
    p.drawPath(flag);
    // A putter and its ball.
    p.setPen(ArtKit::pen(k.main, 1.6));
    p.drawLine(QPointF(5, 6), QPointF(10, 24));
    p.drawLine(QPointF(10, 24), QPointF(15, 23));
    p.setBrush(k.detail);
    p.setPen(ArtKit::pen(k.main, 1));
    p.drawEllipse(QRectF(15.5, 21, 4, 4));
}

void carts(QPainter &p, const Inks &k)
{
    p.setPen(ArtKit::pen(k.main, 1.6));
    p.setBrush(k.fill);
    // Canopy on two posts, the body and two wheels.
    p.drawLine(QPointF(8, 7), QPointF(8, 18));
    p.drawLine(QPointF(27, 7), QPointF(24, 18));
    // The canopy reaches down to y 8 and the posts start at 7, so drawing it after them hides
    // their ends.
    p.drawRoundedRect(QRectF(5, 4, 25, 4), 1.5, 1.5);
    QPainterPath body;
    body.moveTo(3, 18);
    body.lineTo(33, 18);
    body.lineTo(33, 22);
    body.quadTo(33, 25, 30, 25);
    body.lineTo(5, 25);
    body.quadTo(3, 25, 3, 22);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(k.main);
    p.drawRect(QRectF(11, 13.5, 9, 4.5));
    p.setBrush(k.detail);
    p.setPen(ArtKit::pen(k.main, 1.4));
    // The wheels follow the body because they overlap its lower edge, which lies at y 25 while the
    // wheels start at 23.
    p.drawEllipse(QRectF(6, 23, 7, 7));
    p.drawEllipse(QRectF(24, 23, 7, 7));
    // A bag of clubs at the back.
    p.setPen(ArtKit::pen(k.main, 1.2));
    p.setBrush(k.detail);
    p.drawRect(QRectF(29, 11, 3.5, 7));
    p.drawLine(QPointF(30, 11), QPointF(29.5, 8.5));
    p.drawLine(QPointF(31.5, 11), QPointF(32.5, 8.5));
}

// Shifts the painter to centre the figure and does not undo it, so the caller must save and
// restore the painter around this call, as facilityFace does.
void professional(QPainter &p, const Inks &k)
{
    // A coach in a cap at the top of the swing.
    p.translate(-2, 0);
    p.setPen(ArtKit::pen(k.main, 1.4));
    p.setBrush(k.detail);
    p.drawEllipse(QRectF(13, 2, 8, 8));
    p.setBrush(k.main);
    QPainterPath cap;
    cap.moveTo(13, 6);
    cap.quadTo(17, 0, 21, 5);
    cap.lineTo(24, 5.5);
    cap.lineTo(21, 6.2);
    cap.closeSubpath();
    p.drawPath(cap);
    p.setPen(ArtKit::pen(k.main, 3.2));
    p.drawLine(QPointF(17, 11), QPointF(17, 20)); // body
    p.setPen(ArtKit::pen(k.main, 2.4));
    p.drawLine(QPointF(17, 20), QPointF(12, 30)); // legs
    p.drawLine(QPointF(17, 20), QPointF(22, 30));
    p.drawLine(QPointF(17, 13), QPointF(24, 9)); // arms up to the right
    p.drawLine(QPointF(17, 14), QPointF(24, 10));
    p.setPen(ArtKit::pen(k.detail, 1.4));
    // The club starts at y 9.5, between the ends of the two arms at 9 and 10, so that both hands
    // seem to hold it.
    p.drawLine(QPointF(24, 9.5), QPointF(31, 1)); // club
    // The ball waiting on its tee.
    p.setPen(ArtKit::pen(k.main, 1));
    p.setBrush(k.detail);
    p.drawEllipse(QRectF(27, 25, 4.5, 4.5));
    p.drawLine(QPointF(29.25, 29.5), QPointF(29.25, 31));
}

using Pictogram = void (*)(QPainter &, const Inks &);

// One row of the facility table: the stem goes into the file name, the name into the description,
// and the function draws the pictogram.
struct Facility
{
    const char *stem;
    const char *name;
    Pictogram draw;
};

// Picks the tile, the inks and the badge in facilityFace. A new value needs a case there and a row
// in the state table of addTo.
enum class State { Absent, Disabled, MouseOver, Present, HasInfo };

// Paints one complete button in three layers: tile, pictogram, badge. The badge comes last because
// it lies over the pictogram's upper right corner.
void facilityFace(QPainter &p, const QSize &s, Pictogram draw, State state)
{
    const QRectF r(0, 0, s.width(), s.height());
    // Filled in by the switch. A state without a case would leave these colours invalid and the
    // button without a tile.
    Inks k;
    switch (state) {
    case State::Absent:
        ArtKit::face(p, r.adjusted(1, 1, -1, -1), 6, Ink::White, Ink::VeryLightGreen, Ink::SoftGreen);
        k = { QColor(96, 128, 112), Ink::White, Ink::VeryLightGreen };
        break;
    case State::Disabled:
        ArtKit::face(p, r.adjusted(1, 1, -1, -1), 6, Ink::OffWhite, Ink::VeryLightGrey, Ink::LightGrey);
        k = { Ink::LightGrey, Ink::OffWhite, Ink::OffWhite };
        break;
    case State::MouseOver:
        ArtKit::face(p, r.adjusted(1, 1, -1, -1), 6, QColor(255, 252, 210), QColor(236, 244, 170), Ink::Gold);
        p.setPen(ArtKit::pen(QColor(255, 220, 90), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 5, 5);
        k = { Ink::DarkGreen, Ink::Gold, Ink::White };
        break;
    case State::Present:
        ArtKit::face(
            p, r.adjusted(1, 1, -1, -1), 6, QColor(64, 136, 100), QColor(10, 70, 36), Ink::DarkGreen);
        k = { Ink::White, Ink::Gold, QColor(40, 110, 74) };
        break;
    case State::HasInfo:
        ArtKit::face(p, r.adjusted(1, 1, -1, -1), 6, Ink::MidLightGreen, Ink::PaleGreen, Ink::StandardGreen);
        k = { Ink::DeepGreen, Ink::StandardGreen, Ink::White };
        break;
    }
    p.save();
    // The pictograms are drawn in a 36 x 32 box, shown a little larger on the 53 x 48 face.
    const qreal scale = 1.15;
    // Centres the enlarged box and lowers it by one pixel. On 53 x 48 the box measures 41.4 x
    // 36.8, so its corner goes to (5.8, 6.6). The shift comes before the scaling, so it counts in
    // pixels of the face.
    p.translate((s.width() - 36 * scale) / 2.0, (s.height() - 32 * scale) / 2.0 + 1);
    p.scale(scale, scale);
    draw(p, k);
    // Puts the painter back to face pixels, which the badge's position relies on, and drops any
    // shift made by the pictogram.
    p.restore();

    if (state == State::Present || state == State::HasInfo) {
        // A corner badge: a tick for a facility the course has, an "i" where its details are filled in.
        const QRectF b(s.width() - 14, 3, 11, 11);
        p.setPen(ArtKit::pen(state == State::Present ? Ink::DarkGreen : Ink::White, 1));
        p.setBrush(state == State::Present ? Ink::Gold : Ink::StandardGreen);
        p.drawEllipse(b);
        if (state == State::Present) {
            QPainterPath tick;
            // The tick is placed relative to the badge: on a 53 wide face the badge starts at (39,
            // 3) and the tick runs through (41.8, 8.7), (43.8, 11) and (47.5, 6).
            tick.moveTo(b.left() + 2.8, b.center().y() + 0.2);
            tick.lineTo(b.left() + 4.8, b.bottom() - 3);
            tick.lineTo(b.right() - 2.5, b.top() + 3);
            p.setPen(ArtKit::pen(Ink::DarkGreen, 1.6));
            p.setBrush(Qt::NoBrush);
            p.drawPath(tick);
        } else {
            p.setFont(ArtKit::font(9, true));
            // Text takes its colour from the pen, which until here still holds the badge's
            // outline.
            p.setPen(Ink::White);
            p.drawText(b.adjusted(0, 0.5, 0, 0), Qt::AlignCenter, QStringLiteral("i"));
        }
    }
}

} // namespace

// Adds 38 entries: seven facilities in five states, then the three small icons.
void FacilityArt::addTo(QList<SkinImage> &images)
{
    const Facility facilities[] = {
        { "club", "club house", clubHouse },
        { "shop", "golf shop", shop },
        { "range", "driving range", drivingRange },
        { "prac", "practice ground", practiceGround },
        { "green", "practice green", practiceGreen },
        { "cart", "buggy hire", carts },
        { "pro", "resident professional", professional },
    };
    struct StateFile
    {
        // Includes the extension, since the plain state adds nothing else to the stem: "club"
        // gives facilclub.gif and facilclubblank.gif.
        const char *suffix;
        State state;
        const char *shows;
        QColor matte;
    };
    // The suffixes don't follow the state names: "over.gif" is the picture for HasInfo, while the
    // one under the mouse is "selectedover.gif".
    const StateFile states[] = {
        { ".gif", State::Absent, "not present: white tile, grey-green outline", Ink::White },
        { "blank.gif", State::Disabled, "disabled: flat grey tile, faint grey", Ink::White },
        { "selectedover.gif", State::MouseOver, "under the mouse: yellow tile, gold rim", Ink::White },
        { "selected.gif", State::Present, "present or pressed: dark green tile, white, gold tick",
            Ink::White },
        { "over.gif", State::HasInfo, "present with details: light green tile, \"i\" badge", Ink::White },
    };
    for (const Facility &f : facilities) {
        for (const StateFile &st : states) {
            // Copies for the capture below: the stored function is used after both local tables
            // are gone.
            const Pictogram draw = f.draw;
            const State state = st.state;
            images << SkinImage { QStringLiteral("facil") + QLatin1String(f.stem) + QLatin1String(st.suffix),
                QSize(53, 48),
                QStringLiteral("Facility button, ") + QLatin1String(f.name) + QStringLiteral(", ")
                    + QLatin1String(st.shows),
                st.matte, [draw, state](QPainter &p, const QSize &s) { facilityFace(p, s, draw, state); } };
        }
    }

    // The three small icons beside the clubhouse boxes.
    const QSize small(22, 16);
    images << SkinImage { QStringLiteral("facilbuttonssmallbar.gif"), small,
        QStringLiteral("Clubhouse bar: a glass"), Ink::VeryVeryLightGreen, [](QPainter &p, const QSize &) {
            p.setPen(ArtKit::pen(Ink::DeepGreen, 1.2));
            p.setBrush(Ink::Amber);
            QPainterPath glass;
            glass.moveTo(7, 2);
            glass.lineTo(15, 2);
            glass.lineTo(14, 14);
            glass.lineTo(8, 14);
            glass.closeSubpath();
            p.drawPath(glass);
            p.setBrush(Ink::White);
            // The white band covers the top 3 pixels of the amber, inset by 0.2 to leave the glass
            // outline visible at the sides.
            p.drawRect(QRectF(7.2, 2, 7.6, 3));
            p.drawArc(QRectF(13, 5, 5, 6), -90 * 16, 180 * 16);
        } };
    images << SkinImage { QStringLiteral("facilbuttonssmallfood.gif"), small,
        QStringLiteral("Clubhouse food: knife and fork"), Ink::VeryVeryLightGreen,
        [](QPainter &p, const QSize &) {
            p.setPen(ArtKit::pen(Ink::DeepGreen, 1.4));
            p.drawLine(QPointF(7, 1.5), QPointF(7, 14.5));
            // The middle prong falls on the handle's line at x 7; the other two join it through
            // the crossbar at y 5.5.
            for (qreal x : { 5.0, 7.0, 9.0 })
                p.drawLine(QPointF(x, 1.5), QPointF(x, 5));
            p.drawLine(QPointF(5, 5.5), QPointF(9, 5.5));
            p.setBrush(Ink::DeepGreen);
            QPainterPath blade;
            blade.moveTo(15, 1.5);
            blade.quadTo(18.5, 4, 16, 9);
            blade.lineTo(15, 9);
            blade.closeSubpath();
            p.drawPath(blade);
            p.drawLine(QPointF(15, 9), QPointF(15, 14.5));
        } };
    images << SkinImage { QStringLiteral("facilbuttonssmallchange.gif"), small,
        QStringLiteral("Clubhouse changing room: a coat hanger"), Ink::VeryVeryLightGreen,
        [](QPainter &p, const QSize &) {
            p.setPen(ArtKit::pen(Ink::DeepGreen, 1.3));
            p.setBrush(Qt::NoBrush);
            QPainterPath hook;
            hook.moveTo(11, 6);
            hook.lineTo(11, 4.5);
            // Starts at the bottom of the small circle and sweeps three quarters of it
            // anticlockwise, ending at its left side, so the hook stays open at the lower left.
            hook.arcTo(QRectF(9, 1, 4, 4), 270, 270);
            p.drawPath(hook);
            QPainterPath hanger;
            hanger.moveTo(11, 6);
            hanger.lineTo(2, 12);
            hanger.lineTo(20, 12);
            hanger.closeSubpath();
            // A fully transparent brush, so just the hanger's outline shows.
            p.setBrush(QColor(0, 0, 0, 0));
            p.drawPath(hanger);
            p.setPen(ArtKit::pen(Ink::StandardGreen, 1.6));
            p.drawLine(QPointF(4, 14), QPointF(18, 14));
        } };
}

} // namespace golf::art
