#include "golf/ui/pictures/PictureBoxRules.h"

namespace golf {

QRect PictureBoxRules::imageRect(const QSize &box, const QSize &image)
{
    return QRect(box.width() / 2 - image.width() / 2, box.height() / 2 - image.height() / 2, image.width(),
        image.height());
}

QRect PictureBoxRules::imageFrame(const QSize &box, const QSize &image)
{
    // For QPainter::drawRect with a 1-pixel pen, which covers one pixel more
    // each way: the lines lie just outside the image.
    const QRect rect = imageRect(box, image);
    return QRect(rect.x() - 1, rect.y() - 1, rect.width() + 1, rect.height() + 1);
}

QRect PictureBoxRules::boxFrame(const QSize &box)
{
    return QRect(0, 0, box.width() - 1, box.height() - 1);
}

} // namespace golf
