/*
 * Checks the scaling arithmetic of a picture and the way it holds its pixels. fitSize is driven
 * from a table of sizes, while the other tests hand a shared, constant pixel array to setPhoto
 * with a width and height and read them back. An absent array and an empty one count as different
 * states.
 */
#include "golf/model/GolfPicture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using golf::GolfPicture;

TEST(GolfPicture, FitsIntoTheLimitsKeepingProportionsWithoutEnlarging)
{
    struct Case
    {
        int width, height, maxWidth, maxHeight;
        QSize fitted;
    };
    // In the row that needs both steps, 1000x800 becomes 500x400 for the width and then 250x200
    // for the height. For 1000x3 the height works out as 3 * 100 / 1000 = 0 and is raised to 1. In
    // the last row 30000 * 100000 is 3,000,000,000, more than a 32-bit int can hold.
    const Case cases[] = {
        { 400, 300, 200, 200, { 200, 150 } },
        { 400, 300, 100, 200, { 100, 75 } },
        { 50, 40, 200, 200, { 50, 40 } },
        { 300, 400, 200, 200, { 150, 200 } },
        { 400, 300, 400, 300, { 400, 300 } },
        // Both steps: the width first, then the height of what is left.
        { 1000, 800, 500, 200, { 250, 200 } },
        // Whole-number division keeps at least one pixel either way.
        { 1000, 3, 100, 100, { 100, 1 } },
        { 3, 1000, 100, 100, { 1, 100 } },
        // The products must not overflow before the division.
        { 200000, 30000, 100000, 200000, { 100000, 15000 } },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(GolfPicture::fitSize(c.width, c.height, c.maxWidth, c.maxHeight), c.fitted)
            << c.width << "x" << c.height << " into " << c.maxWidth << "x" << c.maxHeight;
    }
    EXPECT_THROW(GolfPicture::fitSize(400, 300, 0, 200), std::invalid_argument);
    EXPECT_THROW(GolfPicture::fitSize(400, 300, 200, -1), std::invalid_argument);
}

TEST(GolfPicture, NoPixelsIsDistinctFromAnEmptyPicture)
{
    GolfPicture picture;
    EXPECT_FALSE(picture.hasPhoto());
    EXPECT_EQ(picture.getWidth(), 0);
    EXPECT_EQ(picture.getHeight(), 0);

    picture.setPhoto(std::make_shared<const GolfPicture::Pixels>(), 0, 0);
    EXPECT_TRUE(picture.hasPhoto());
    EXPECT_TRUE(picture.getPhoto()->empty());
}

TEST(GolfPicture, KeepsPixelsOfItsSizeAndClearsWithNone)
{
    GolfPicture picture;
    const auto pixels = std::make_shared<const GolfPicture::Pixels>(GolfPicture::Pixels { 1, 2, 3, 4, 5, 6 });
    picture.setPhoto(pixels, 3, 2);
    EXPECT_EQ(picture.getWidth(), 3);
    EXPECT_EQ(picture.getHeight(), 2);
    EXPECT_EQ(*picture.getPhoto(), *pixels);

    // Six pixels do not fill 2x2, and the refused call must leave the earlier size in place.
    EXPECT_THROW(picture.setPhoto(pixels, 2, 2), std::invalid_argument);
    EXPECT_EQ(picture.getWidth(), 3);

    // Passing no array drops the size too, whatever width and height come with it.
    picture.setPhoto(nullptr, 3, 2);
    EXPECT_FALSE(picture.hasPhoto());
    EXPECT_EQ(picture.getWidth(), 0);
    EXPECT_EQ(picture.getHeight(), 0);
}

TEST(GolfPicture, CloneSharesThePixelArray)
{
    GolfPicture picture;
    picture.setPhoto(std::make_shared<const GolfPicture::Pixels>(GolfPicture::Pixels { 7, 8 }), 2, 1);

    auto copy = picture.clone();
    // Comparing shared pointers compares addresses, so this shows one array in two pictures and
    // not merely equal contents.
    EXPECT_EQ(copy->getPhoto(), picture.getPhoto());
    EXPECT_EQ(copy->getWidth(), 2);
    EXPECT_EQ(copy->getHeight(), 1);

    copy->clear();
    EXPECT_TRUE(picture.hasPhoto());
    EXPECT_EQ(picture.getWidth(), 2);
}
