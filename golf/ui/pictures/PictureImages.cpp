/*
 * Converts between images and the row-by-row pixel vectors that pictures and players store. The
 * setters scale and flatten an image through drawnRgb, read it out with pixelsOf and hand over a
 * shared constant vector; the getters rebuild an image with imageOf. A null image stands for no
 * picture in both directions.
 */
#include "golf/ui/pictures/PictureImages.h"

#include <QPainter>

#include <cstring>

namespace golf {

std::vector<qint32> PictureImages::pixelsOf(const QImage &image)
{
    // The conversion guarantees 32 bits a pixel, which the cast of each line to QRgb relies on. A
    // null image stays null and gives an empty vector.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<qint32> pixels(std::size_t(rgb.width()) * std::size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        // Pixel (2, 1) of an 83 pixel wide image lands at index 1 * 83 + 2 = 85.
        for (int x = 0; x < rgb.width(); ++x)
            pixels[std::size_t(y) * std::size_t(rgb.width()) + std::size_t(x)]
                = qint32(line[x] | 0xff000000u);
    }
    return pixels;
}

QImage PictureImages::imageOf(const std::vector<qint32> &pixels, int width, int height)
{
    // The count must match exactly, or the loops would read past the vector; a mismatch gives a
    // null image.
    if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * std::size_t(height))
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = QRgb(pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]) | 0xff000000u;
    }
    return image;
}

QImage PictureImages::drawnRgb(const QImage &image, int width, int height)
{
    QImage target(width, height, QImage::Format_RGB32);
    // A new QImage is uninitialised, and transparent parts of the drawn image let this black show
    // through.
    target.fill(Qt::black);
    const QImage scaled = image.size() == QSize(width, height)
        ? image
        : image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&target);
    painter.drawImage(0, 0, scaled);
    // Painting must end before the image it paints on is returned.
    painter.end();
    return target;
}

QImage PictureImages::getImage(const GolfPicture &picture)
{
    const auto &photo = picture.getPhoto();
    if (!photo)
        return QImage();
    return imageOf(*photo, picture.getWidth(), picture.getHeight());
}

void PictureImages::setImage(GolfPicture &picture, const QImage &image, int maxWidth, int maxHeight)
{
    if (image.isNull()) {
        picture.clear();
        return;
    }
    // The same fitted size is used for drawing and for storing, so the pixel count always equals
    // width times height, as imageOf demands.
    const QSize size = GolfPicture::fitSize(image.width(), image.height(), maxWidth, maxHeight);
    const QImage drawn = drawnRgb(image, size.width(), size.height());
    picture.setPhoto(
        std::make_shared<const GolfPicture::Pixels>(pixelsOf(drawn)), size.width(), size.height());
}

QImage PictureImages::getPhoto(const GolfPlayer &player)
{
    const auto &photo = player.getPhotoPixels();
    if (!photo)
        return QImage();
    return imageOf(*photo, GolfPlayer::imageWidth, GolfPlayer::imageHeight);
}

void PictureImages::setPhoto(GolfPlayer &player, const QImage &image)
{
    if (image.isNull()) {
        player.setPhotoPixels(nullptr);
        return;
    }
    // The size is fixed, so proportions are not kept: a 200 x 100 image is squeezed to 83 x 100.
    const QImage drawn = drawnRgb(image, GolfPlayer::imageWidth, GolfPlayer::imageHeight);
    player.setPhotoPixels(std::make_shared<const GolfPlayer::PhotoPixels>(pixelsOf(drawn)));
}

} // namespace golf
