/*
 * Checks the conversion between QImage and the pixel arrays that pictures and players store.
 * Images go in through a setter with size limits, or with a fixed size for player photos, and the
 * tests then look at the stored pixels or at the image read back. Between them they cover scaling,
 * transparency, and clearing by a null image.
 */
#include "golf/ui/pictures/PictureImages.h"

#include <QColor>

#include <gtest/gtest.h>

using namespace golf;

namespace {

// A picture whose every pixel differs from its neighbours.
std::vector<qint32> pattern(int width, int height)
{
    // Pixels are stored row by row as opaque ARGB, so (x, y) is at y * width + x. In the 7-wide
    // picture (3, 2) is entry 17, with red 111, green 106 and blue 55.
    std::vector<qint32> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(qint32(0xff000000u | quint32(x * 37 % 256) << 16 | quint32(y * 53 % 256) << 8
                | quint32((x + y) * 11 % 256)));
    return pixels;
}

QImage filled(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(PictureImages, StoredPixelsGoToAnImageAndBackUnchanged)
{
    GolfPicture picture;
    const auto pixels = pattern(7, 5);
    picture.setPhoto(std::make_shared<const GolfPicture::Pixels>(pixels), 7, 5);

    const QImage image = PictureImages::getImage(picture);
    ASSERT_EQ(image.size(), QSize(7, 5));
    EXPECT_EQ(image.pixel(3, 2), QRgb(quint32(pixels[2 * 7 + 3])));

    GolfPicture again;
    // The limits are far above 7 x 5, so no scaling may touch the pixels on the way back.
    PictureImages::setImage(again, image, 200, 200);
    ASSERT_TRUE(again.hasPhoto());
    EXPECT_EQ(again.getWidth(), 7);
    EXPECT_EQ(again.getHeight(), 5);
    EXPECT_EQ(*again.getPhoto(), pixels);
}

TEST(PictureImages, SetImageFitsIntoTheLimitsAndNeverEnlarges)
{
    struct Case
    {
        QSize image;
        QSize limits;
        QSize stored;
    };
    // The tighter limit sets one scale for both sides. 300 x 600 in 150 x 205 is bound by its
    // height, and the width 300 * 205 / 600 = 102.5 drops to 102.
    const Case cases[] = {
        { { 400, 300 }, { 200, 200 }, { 200, 150 } },
        { { 400, 300 }, { 100, 200 }, { 100, 75 } },
        { { 50, 40 }, { 200, 200 }, { 50, 40 } },
        { { 300, 600 }, { 150, 205 }, { 102, 205 } },
    };
    for (const Case &c : cases) {
        GolfPicture picture;
        PictureImages::setImage(picture, filled(c.image.width(), c.image.height(), QColor(10, 200, 30)),
            c.limits.width(), c.limits.height());
        EXPECT_EQ(QSize(picture.getWidth(), picture.getHeight()), c.stored)
            << c.image.width() << 'x' << c.image.height();
        ASSERT_EQ(picture.getPhoto()->size(), std::size_t(c.stored.width() * c.stored.height()));
        // A single colour survives scaling, so the first pixel must still be opaque (10, 200, 30),
        // which is 0a c8 1e.
        EXPECT_EQ(quint32(picture.getPhoto()->front()), 0xff0ac81eu);
    }
}

TEST(PictureImages, NoImageClearsThePicture)
{
    GolfPicture picture;
    PictureImages::setImage(picture, filled(4, 4, Qt::white), 10, 10);
    ASSERT_TRUE(picture.hasPhoto());
    PictureImages::setImage(picture, QImage(), 10, 10);
    EXPECT_FALSE(picture.hasPhoto());
    EXPECT_EQ(picture.getWidth(), 0);
    EXPECT_EQ(picture.getHeight(), 0);
    EXPECT_TRUE(PictureImages::getImage(picture).isNull());
}

TEST(PictureImages, TransparentPixelsAreDrawnOntoBlack)
{
    QImage image = filled(2, 1, Qt::transparent);
    image.setPixelColor(1, 0, QColor(200, 100, 50));
    GolfPicture picture;
    PictureImages::setImage(picture, image, 10, 10);
    // The stored alpha is ff even where the source was fully transparent; the opaque neighbour
    // keeps its colour.
    EXPECT_EQ(quint32((*picture.getPhoto())[0]), 0xff000000u);
    EXPECT_EQ(quint32((*picture.getPhoto())[1]), 0xffc86432u);
}

TEST(PictureImages, PlayerPhotoIsScaledToItsFixedSize)
{
    GolfPlayer player;
    EXPECT_TRUE(PictureImages::getPhoto(player).isNull());

    PictureImages::setPhoto(player, filled(300, 120, QColor(0, 0, 255)));
    const QImage photo = PictureImages::getPhoto(player);
    // Unlike a picture, a player photo does not keep its proportions: 300 x 120 becomes 83 x 100,
    // and blue in both corners shows that no margin was left.
    ASSERT_EQ(photo.size(), QSize(83, 100));
    EXPECT_EQ(photo.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(photo.pixel(82, 99), qRgb(0, 0, 255));

    // A photo that already has the fixed size must be stored again without any change to its
    // pixels.
    GolfPlayer copy;
    PictureImages::setPhoto(copy, photo);
    EXPECT_EQ(*copy.getPhotoPixels(), *player.getPhotoPixels());

    PictureImages::setPhoto(player, QImage());
    EXPECT_EQ(player.getPhotoPixels(), nullptr);
}
