/*
 * Turns pixel arrays into JPEG bytes and remembers the result for the run. A WebPicture is drawn
 * into an image, encoded and cached; when it is null or cannot be encoded, the chosen default
 * takes its place, from a cache of its own.
 */
#include "golf/online/WebPictures.h"

#include "golf/model/GolfPicture.h"
#include "golf/model/GolfPlayer.h"

#include <QBuffer>

namespace golf {

WebPicture WebPicture::of(const GolfPicture *picture)
{
    if (!picture || !picture->hasPhoto())
        return {};
    return { picture->getPhoto(), picture->getWidth(), picture->getHeight() };
}

// The player's photo carries no size of its own here; the fixed player image size is taken, and
// imageOf() checks that the pixels fill it.
WebPicture WebPicture::of(const GolfPlayer &player)
{
    if (!player.getPhotoPixels())
        return {};
    return { player.getPhotoPixels(), GolfPlayer::imageWidth, GolfPlayer::imageHeight };
}

WebPictures::WebPictures(WebDefaultPictures pictures)
    : defaults(std::move(pictures))
{
}

QByteArray WebPictures::jpegOf(const WebPicture &picture, Default fallback)
{
    if (picture.isNull())
        return jpegOf(fallback);
    // The key is the address of the pixel array, so records sharing one array share its encoding,
    // while equal pixels in two arrays are encoded twice.
    const auto found = encoded.find(picture.pixels.get());
    if (found != encoded.end())
        return found->second;
    QByteArray bytes = getJPEG(imageOf(picture));
    if (bytes.isEmpty())
        return jpegOf(fallback);
    encoded.emplace(picture.pixels.get(), bytes);
    return bytes;
}

QByteArray WebPictures::jpegOf(Default which)
{
    const auto found = encodedDefaults.find(int(which));
    if (found != encodedDefaults.end())
        return found->second;
    const QImage *image = nullptr;
    switch (which) {
    case Default::Trophy:
        image = &defaults.trophy;
        break;
    case Default::Sponsor:
        image = &defaults.sponsor;
        break;
    case Default::Player:
        image = &defaults.player;
        break;
    case Default::PracticeCard:
        image = &defaults.practiceCard;
        break;
    }
    // A missing skin image still gives a picture: one white pixel.
    QByteArray bytes = getJPEG(*image);
    if (bytes.isEmpty()) {
        QImage blank(1, 1, QImage::Format_RGB32);
        blank.fill(Qt::white);
        bytes = getJPEG(blank);
    }
    // The white pixel is cached as well, so a missing image is not tried again.
    encodedDefaults.emplace(int(which), bytes);
    return bytes;
}

QByteArray WebPictures::getJPEG(const QImage &image)
{
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!rgb.save(&buffer, "JPG"))
        return {};
    return bytes;
}

QImage WebPictures::imageOf(const WebPicture &picture)
{
    // Widened before multiplying so that a large width and height cannot overflow int. Surplus
    // pixels are ignored.
    if (picture.isNull() || qsizetype(picture.pixels->size()) < qsizetype(picture.width) * picture.height)
        return {};
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    const qint32 *source = picture.pixels->data();
    for (int y = 0; y < picture.height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Format_RGB32 expects the top byte to be ff: 0x00336699 is stored as 0xff336699.
        for (int x = 0; x < picture.width; ++x)
            line[x] = QRgb(quint32(source[qsizetype(y) * picture.width + x])) | 0xff000000u;
    }
    return image;
}

} // namespace golf
