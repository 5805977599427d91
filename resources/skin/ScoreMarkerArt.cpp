/*
 * Adds the six score markers to the list as SkinImage entries that share one cell size and a white
 * matte. Each entry carries a small lambda built from three helpers: ring and box stroke an
 * outline with no fill, and corners fills triangles. Nothing is painted here, since the lambdas
 * run only when SkinImage::render calls them. Entries run from the best result to the worst, and
 * that order is kept in the list.
 */
#include "ScoreMarkerArt.h"

#include "ArtKit.h"

namespace golf::art {

namespace {

// The markers lie over a 31 x 17 score cell with its number in the middle, so each keeps the
// middle see-through and marks the result by shape as a paper card does (rings under par,
// boxes over it) and by a lightness of its own, darkest for the best and the worst results.
void ring(QPainter &p, const QRectF &r, const QColor &c, qreal width)
{
    // A stroke is centred on its outline, so half the width falls outside r and callers must inset
    // r by at least that much.
    p.setPen(ArtKit::pen(c, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
}

void box(QPainter &p, const QRectF &r, const QColor &c, qreal width)
{
    QPen pen(c, width);
    // The default bevel join would cut the corners off, and the square corner is what tells a box
    // from a ring at this size.
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// Fills a right-angled triangle with legs of length size in each corner of the cell.
void corners(QPainter &p, const QSize &s, const QColor &c, qreal size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const qreal w = s.width(), h = s.height();
    // With a 31 x 17 cell and size 6 the last triangle is (31,17), (25,17), (31,11). The legs on a
    // short side take 12 of its 17 pixels, so 5 stay free beside the number.
    const QPointF tri[4][3] = {
        { { 0, 0 }, { size, 0 }, { 0, size } },
        { { w, 0 }, { w - size, 0 }, { w, size } },
        { { 0, h }, { size, h }, { 0, h - size } },
        { { w, h }, { w - size, h }, { w, h - size } },
    };
    for (const auto &t : tri)
        p.drawPolygon(t, 3);
}

} // namespace

void ScoreMarkerArt::addTo(QList<SkinImage> &images)
{
    const QSize cell(31, 17);
    const QColor matte = Ink::White;
    images << SkinImage { QStringLiteral("eagle.gif"), cell,
        QStringLiteral("Score marker, eagle or better: two dark green rings"), matte,
        [](QPainter &p, const QSize &) {
            // The stroke reaches 1 outside the rectangle, so it spans 0 to 31 across and 0 to 17
            // down: the whole cell with nothing clipped.
            ring(p, QRectF(1.0, 1.0, 29.0, 15.0), Ink::DarkGreen, 2.0);
            // Shares the outer ring's centre (15.5, 8.5), so the gap between the two is even from
            // side to side.
            ring(p, QRectF(3.2, 2.9, 24.6, 11.2), Ink::DarkGreen, 1.3);
        } };
    images << SkinImage { QStringLiteral("birdie.gif"), cell,
        QStringLiteral("Score marker, birdie: one mid-green ring"), matte,
        [](QPainter &p, const QSize &) { ring(p, QRectF(1.0, 1.0, 29.0, 15.0), Ink::StandardGreen, 1.8); } };
    images << SkinImage { QStringLiteral("par.gif"), cell,
        QStringLiteral("Score marker, par: a pale green underline"), matte, [](QPainter &p, const QSize &) {
            p.setPen(ArtKit::pen(QColor(190, 222, 204), 2));
            p.drawLine(QPointF(6, 15), QPointF(25, 15));
        } };
    images << SkinImage { QStringLiteral("bogey.gif"), cell,
        QStringLiteral("Score marker, bogey: one amber box"), matte,
        [](QPainter &p, const QSize &) { box(p, QRectF(1.5, 1.5, 28, 14), QColor(226, 150, 40), 2); } };
    images << SkinImage { QStringLiteral("dbogey.gif"), cell,
        QStringLiteral("Score marker, double bogey: two burnt-orange boxes"), matte,
        [](QPainter &p, const QSize &) {
            box(p, QRectF(1, 1, 29, 15), QColor(170, 70, 10), 1.6);
            box(p, QRectF(4, 3.5, 23, 10), QColor(170, 70, 10), 1.1);
        } };
    images << SkinImage { QStringLiteral("other.gif"), cell,
        QStringLiteral("Score marker, worse: a heavy red box with filled corners"), matte,
        [](QPainter &p, const QSize &s) {
            // Half of 2.5 is 1.25, the inset used here, so the heavy border ends exactly at the
            // cell's edge.
            box(p, QRectF(1.25, 1.25, 28.5, 14.5), QColor(220, 40, 40), 2.5);
            corners(p, s, QColor(220, 40, 40), 6);
        } };
}

} // namespace golf::art
