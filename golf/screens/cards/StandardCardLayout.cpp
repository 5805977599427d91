/*
 * Computes rectangles from constant tables and keeps no state, so its calls need no order. Cells
 * take x and width from the column table, and the row or sum line gives y. Pictures take two
 * steps: a fit function shrinks the size, then the result is placed around a fixed point or under
 * a fixed top.
 */
#include "golf/screens/cards/StandardCardLayout.h"

namespace golf {

// Cells are 17 high but step by 16, so neighbours overlap by one pixel; columns do the same, Inc
// ending at 9 + 26 = 35 and Hole starting at 34. Row 9 lands on y 144, and one more step gives
// 160, the "Out" row. The index is unchecked, so ColumnCount must not be passed.
QRect StandardCardLayout::cell(Column column, int row)
{
    const ColumnPlace &place = columns[std::size_t(column)];
    return QRect(place.x, ROWSTEP * row, place.width, CELLHEIGHT);
}

QRect StandardCardLayout::incHeading()
{
    const ColumnPlace &place = columns[Inc];
    return QRect(place.x, 0, place.width, 12);
}

QRect StandardCardLayout::sum(Column column, int y)
{
    const ColumnPlace &place = columns[std::size_t(column)];
    return QRect(place.x, y, place.width, CELLHEIGHT);
}

QRect StandardCardLayout::wideLabel(int y)
{
    // Spans the Yards and SI columns, 94 to 132 + 28 = 160; a change to either column has to be
    // repeated here.
    return QRect(94, y, 66, CELLHEIGHT);
}

QSize StandardCardLayout::fit(const QSize &picture, int height, int width)
{
    int w = picture.width();
    int h = picture.height();
    // The width test sees the size already reduced for height, so both limits hold: 1400 x 100
    // fitted to height 50 and width 350 becomes 700 x 50, then 350 x 25.
    if (h > height) {
        const float scale = float(height) / float(h);
        w = int(float(w) * scale);
        h = int(float(h) * scale);
    }
    if (w > width) {
        const float scale = float(width) / float(w);
        w = int(float(w) * scale);
        h = int(float(h) * scale);
    }
    return QSize(w, h);
}

QSize StandardCardLayout::fitPracticeSponsor(const QSize &picture)
{
    int w = picture.width();
    int h = picture.height();
    // Limit and target differ: a height of 100 stays, while 600 x 120 is halved to 300 x 60.
    if (h > 100) {
        const float scale = 60.0f / float(h);
        w = int(float(w) * scale);
        h = int(float(h) * scale);
    }
    if (w > 400) {
        const float scale = 400.0f / float(w);
        w = int(float(w) * scale);
        h = int(float(h) * scale);
    }
    return QSize(w, h);
}

QRect StandardCardLayout::centredOn(const QSize &picture, const QPoint &centre)
{
    return QRect(centre.x() - picture.width() / 2, centre.y() - picture.height() / 2, picture.width(),
        picture.height());
}

QRect StandardCardLayout::trophyRect(const QSize &picture)
{
    // A picture of 83 x 100 lands at x 46 - 41 = 5, y 85 - 50 = 35, the mirror of the photo's
    // place on the right.
    return centredOn(fit(picture, 100, 83), QPoint(46, 85));
}

QRect StandardCardLayout::sponsorRect(const QSize &picture)
{
    const QSize drawn = fit(picture, 50, 350);
    return QRect(270 - drawn.width() / 2, 50, drawn.width(), drawn.height());
}

QRect StandardCardLayout::practiceSponsorRect(const QSize &picture)
{
    return centredOn(fitPracticeSponsor(picture), QPoint(270, 85));
}

std::array<int, 3> StandardCardLayout::sponsorLineYs(int pictureHeight)
{
    // For the tallest fitted sponsor, 50, the lines start at 98, 110 and 122; the last is 13 high
    // and ends at 135, where CardDet1 begins.
    return { pictureHeight + 48, pictureHeight + 60, pictureHeight + 72 };
}

} // namespace golf
