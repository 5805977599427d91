/*
 * Paints an image by running its draw function on a canvas cleared first, because a new QImage
 * holds undefined pixels.
 */
#include "SkinImage.h"

#include <QImage>

namespace golf::art {

QImage SkinImage::render() const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(p, size);
    p.end();
    return image;
}

} // namespace golf::art
