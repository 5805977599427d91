#pragma once

#include "golf/model/GolfPicture.h"
#include "golf/model/GolfPlayer.h"

#include <QImage>

namespace golf {

// The image side of the stored pictures: a picture's or a player's pixels
// as an image and back. Pixels are kept as 0xAARRGGBB with opaque alpha,
// the RGB image's own form.
class PictureImages
{
public:
    PictureImages() = delete;

    // Null without pixels; otherwise an RGB image of the picture's size.
    static QImage getImage(const GolfPicture &picture);
    // A null image clears the picture. Otherwise the image is fitted into
    // maxWidth x maxHeight keeping its proportions (never enlarged), scaled
    // smoothly, drawn onto a black RGB image and its pixels kept.
    static void setImage(GolfPicture &picture, const QImage &image, int maxWidth, int maxHeight);

    // Null without photo; otherwise the 83 x 100 RGB photo.
    static QImage getPhoto(const GolfPlayer &player);
    // The image scaled smoothly to exactly 83 x 100; a null image clears it.
    static void setPhoto(GolfPlayer &player, const QImage &image);

    // The RGB pixels of an image, row by row.
    static std::vector<qint32> pixelsOf(const QImage &image);
    // An RGB image of width x height from such pixels.
    static QImage imageOf(const std::vector<qint32> &pixels, int width, int height);

private:
    static QImage drawnRgb(const QImage &image, int width, int height);
};

} // namespace golf
