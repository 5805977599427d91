/*
 * Checks the score card's fixed geometry in pixels: where pictures, sponsor lines, hole cells and
 * sums are drawn. The picture functions share one signature, so a single table can hold a function
 * pointer, the picture's size and the rectangle expected for it. Every shrunk picture in the table
 * comes out at half size.
 */
#include "golf/screens/cards/StandardCardLayout.h"

#include <gtest/gtest.h>

using golf::StandardCardLayout;

TEST(StandardCardLayout, PicturesAreShrunkInProportionAndPlaced)
{
    const struct
    {
        const char *name;
        QRect (*place)(const QSize &);
        QSize picture;
        // Trophies are centred on (46, 85): at 83 x 100 the left edge is 46 - 41 = 5 and the top
        // 85 - 50 = 35. Sponsor logos keep their top at 50 and are centred on x = 270, while
        // practice sponsors are centred on (270, 85).
        QRect drawn;
    } cases[] = {
        { "trophy 166 x 200", &StandardCardLayout::trophyRect, { 166, 200 }, { 5, 35, 83, 100 } },
        { "trophy 60 x 40", &StandardCardLayout::trophyRect, { 60, 40 }, { 16, 65, 60, 40 } },
        { "trophy wider than high", &StandardCardLayout::trophyRect, { 166, 50 }, { 5, 73, 83, 25 } },
        { "sponsor logo 700 x 100", &StandardCardLayout::sponsorRect, { 700, 100 }, { 95, 50, 350, 50 } },
        { "sponsor logo 200 x 40", &StandardCardLayout::sponsorRect, { 200, 40 }, { 170, 50, 200, 40 } },
        { "practice sponsor 300 x 120", &StandardCardLayout::practiceSponsorRect, { 300, 120 },
            { 195, 55, 150, 60 } },
        { "practice sponsor 300 x 80", &StandardCardLayout::practiceSponsorRect, { 300, 80 },
            { 120, 45, 300, 80 } },
        { "practice sponsor 800 x 50", &StandardCardLayout::practiceSponsorRect, { 800, 50 },
            { 70, 73, 400, 25 } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.place(c.picture), c.drawn) << c.name;
}

TEST(StandardCardLayout, SponsorLinesFollowTheDrawnPicture)
{
    // The argument is the drawn picture's height. The lines stand 48, 60 and 72 below it, so a
    // height of 50 gives 98, 110 and 122.
    EXPECT_EQ(StandardCardLayout::sponsorLineYs(50), (std::array<int, 3> { 98, 110, 122 }));
    EXPECT_EQ(StandardCardLayout::sponsorLineYs(0), (std::array<int, 3> { 48, 60, 72 }));
}

TEST(StandardCardLayout, HoleRowsShareTheirBorders)
{
    EXPECT_EQ(StandardCardLayout::cell(StandardCardLayout::Par, 1), QRect(63, 16, 32, 17));
    // Rows are 16 apart but 17 high, so neighbours overlap by one pixel. Hole 9 lies at 16 + 8 *
    // 16 = 144.
    EXPECT_EQ(StandardCardLayout::cell(StandardCardLayout::Stableford, 9), QRect(219, 144, 31, 17));
    EXPECT_EQ(StandardCardLayout::sum(StandardCardLayout::Score, StandardCardLayout::sumRowNetScore),
        QRect(159, 224, 31, 17));
    EXPECT_EQ(StandardCardLayout::photoAt, QPoint(452, 35));
}
