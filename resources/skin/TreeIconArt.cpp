/*
 * Builds the tree icons as pairs, a closed and an open form from one drawing function. addTo walks
 * a table of names and functions and stores a lambda for each form; at render time the lambda
 * calls iconFace, which picks the colours, lays down the disc for an open node and then runs the
 * drawing. The drawings are composed from shared figures placed in fixed coordinates of a 16 x 16
 * canvas, so another icon size would need them scaled.
 */
#include "TreeIconArt.h"

#include "ArtKit.h"

#include <QPainterPath>

namespace golf::art {

namespace {

// An open node shows the same drawing on a pale green disc with a gold accent, so the two
// forms of a pair tell apart at a glance.
struct Look
{
    QColor main;
    QColor accent;
    // Read by person only; the other figures bring their own fill colours, whichever form is
    // drawn.
    QColor fill;
};

// Draws a head and shoulders downwards from at, which is the middle of the top edge. The figure is
// 12 units high before scaling: at y 1.5 and scale 1.1 the shoulders end at 1.5 + 13.2 = 14.7,
// inside the canvas.
void person(QPainter &p, QPointF at, qreal scale, const Look &k)
{
    p.setPen(ArtKit::pen(k.main, 1));
    p.setBrush(k.fill);
    p.drawEllipse(QPointF(at.x(), at.y() + 3.2 * scale), 2.6 * scale, 2.6 * scale);
    QPainterPath body;
    body.moveTo(at.x() - 4.8 * scale, at.y() + 12 * scale);
    body.cubicTo(at.x() - 4.8 * scale, at.y() + 7 * scale, at.x() + 4.8 * scale, at.y() + 7 * scale,
        at.x() + 4.8 * scale, at.y() + 12 * scale);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(k.accent);
    // Drawn last so that it covers the top of the head.
    p.drawRect(QRectF(at.x() - 2.8 * scale, at.y() + 0.2 * scale, 5.6 * scale, 1.6 * scale)); // cap
}

void card(QPainter &p, const QRectF &r, const Look &k)
{
    p.setPen(ArtKit::pen(k.main, 1));
    p.setBrush(Ink::White);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(k.main);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 2.5));
    p.setPen(ArtKit::pen(k.accent, 0.8));
    // The text lines start below the header bar and stop short of the lower border. For a card
    // from 1.5 to 14.5 they fall at 6.5, 9 and 11.5; the next, 14, is past the limit of 13.5.
    for (qreal y = r.top() + 5; y < r.bottom() - 1; y += 2.5)
        p.drawLine(QPointF(r.left() + 1.5, y), QPointF(r.right() - 1.5, y));
}

// The bowl and stem stay gold in both forms; only the base follows the look. Heights are fixed,
// from 2 down to 14.5, so a caller who wants it elsewhere must move the painter.
void cup(QPainter &p, qreal cx, const Look &k)
{
    p.setPen(ArtKit::pen(Ink::DeepGold, 1));
    p.setBrush(Ink::Gold);
    QPainterPath c;
    c.moveTo(cx - 5, 2);
    c.lineTo(cx + 5, 2);
    c.cubicTo(cx + 5, 8, cx + 2, 10, cx, 10);
    c.cubicTo(cx - 2, 10, cx - 5, 8, cx - 5, 2);
    p.drawPath(c);
    p.drawLine(QPointF(cx, 10), QPointF(cx, 12));
    p.setBrush(k.main);
    p.setPen(ArtKit::pen(k.main, 1));
    p.drawRect(QRectF(cx - 3.5, 12, 7, 2.5));
}

void flagOnGreen(QPainter &p, const Look &k)
{
    p.setPen(ArtKit::pen(k.main, 1));
    p.setBrush(Ink::SoftGreen);
    p.drawEllipse(QRectF(1, 10, 14, 5));
    p.setPen(ArtKit::pen(k.main, 1.2));
    p.drawLine(QPointF(8, 12.5), QPointF(8, 1.5));
    QPainterPath pennant;
    pennant.moveTo(8, 1.5);
    pennant.lineTo(14, 3.8);
    pennant.lineTo(8, 6);
    pennant.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(k.accent);
    p.drawPath(pennant);
}

using Drawing = void (*)(QPainter &, const Look &);

void player(QPainter &p, const Look &k)
{
    person(p, QPointF(8, 1.5), 1.1, k);
}

void players(QPainter &p, const Look &k)
{
    // The figure further back comes first, as the second one overlaps it and has to lie in front.
    person(p, QPointF(10.5, 2), 0.9, k);
    person(p, QPointF(5.5, 3.5), 0.95, k);
}

void oneCard(QPainter &p, const Look &k)
{
    card(p, QRectF(3.5, 1.5, 9, 13), k);
}

void cards(QPainter &p, const Look &k)
{
    card(p, QRectF(6.5, 0.5, 8.5, 11.5), k);
    card(p, QRectF(1.5, 3.5, 8.5, 11.5), k);
}

void competition(QPainter &p, const Look &k)
{
    cup(p, 8, k);
}

void competitionList(QPainter &p, const Look &k)
{
    card(p, QRectF(1.5, 2.5, 8, 12), k);
    p.save();
    // Points are scaled first and then moved, so the cup's centre 8 lands at 3 + 0.8 * 8 = 9.4,
    // over the right edge of the list. The save and restore keep this from affecting later
    // drawing.
    p.translate(3, 1);
    p.scale(0.8, 0.8);
    cup(p, 8, k);
    p.restore();
}

void course(QPainter &p, const Look &k)
{
    flagOnGreen(p, k);
}

void iconFace(QPainter &p, Drawing draw, bool open)
{
    Look k { Ink::DeepGreen, Ink::StandardGreen, Ink::PaleGreen };
    if (open) {
        p.setPen(Qt::NoPen);
        // The disc fills the canvas and must be painted before the drawing, or it would hide it.
        p.setBrush(Ink::MidLightGreen);
        p.drawEllipse(QRectF(0, 0, 16, 16));
        k = { Ink::DarkGreen, Ink::Gold, Ink::White };
    }
    draw(p, k);
}

} // namespace

void TreeIconArt::addTo(QList<SkinImage> &images)
{
    const struct
    {
        const char *stem;
        const char *shows;
        Drawing draw;
    } icons[] = {
        { "Player", "a player", player },
        { "Players", "the players (two figures)", players },
        { "Card", "a card", oneCard },
        { "Cards", "the cards (two cards)", cards },
        { "Competition", "a competition (a cup)", competition },
        { "CompetitionList", "the competitions (a list and a cup)", competitionList },
        { "Course", "a course (flag on a green)", course },
    };
    for (const auto &icon : icons) {
        // Gives two files for each row, closed first, such as PlayerClosedIcon.gif and then
        // PlayerOpenIcon.gif.
        for (bool open : { false, true }) {
            // The lambda outlives this function and its local table, so it holds copies of the
            // function pointer and the flag, not references.
            const Drawing draw = icon.draw;
            images << SkinImage {
                QLatin1String(icon.stem) + QLatin1String(open ? "OpenIcon.gif" : "ClosedIcon.gif"),
                QSize(16, 16),
                QStringLiteral("Tree node, ") + QLatin1String(icon.shows)
                    + QLatin1String(open ? ", open: on a pale green disc, gold accent" : ", closed"),
                Ink::VeryVeryLightGreen, [draw, open](QPainter &p, const QSize &) { iconFace(p, draw, open); }
            };
        }
    }
}

} // namespace golf::art
