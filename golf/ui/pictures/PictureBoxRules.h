#pragma once

#include <QRect>
#include <QSize>

namespace golf {

// Where a picture box draws its image: at the image's own size, centred by
// integer halves, so a larger image is cut by the box edges.
class PictureBoxRules
{
public:
    PictureBoxRules() = delete;

    static QRect imageRect(const QSize &box, const QSize &image);
    // The one-pixel frames for QPainter::drawRect: just outside the image,
    // and along the edges of the box (0, 0, width - 1, height - 1).
    static QRect imageFrame(const QSize &box, const QSize &image);
    static QRect boxFrame(const QSize &box);
};

} // namespace golf
