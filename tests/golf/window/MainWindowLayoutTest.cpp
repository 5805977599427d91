// Where the main window's parts go for a frame size, and the smallest frame.

#include "golf/window/MainWindowLayout.h"

#include <gtest/gtest.h>

using golf::MainWindowLayout;

TEST(MainWindowLayout, PartsFollowTheFrameSizeAndTheBanner)
{
    // The second frame is 576 wider and 300 taller than the first. The tree takes up all of the
    // extra width (380 to 956), while the other parts keep their sizes and shift right by 576. The
    // tops of the tree and the two panels follow the banner height plus 12: 71 gives 83 and 60
    // gives 72.
    const struct Case
    {
        QSize frame;
        int banner;
        QRect tree, stats, calendar, version, corner;
    } cases[] = {
        { { 1024, 700 }, 71, { 10, 83, 380, 553 }, { 649, 83, 355, 305 }, { 400, 83, 239, 530 },
            { 824, 620, 170, 20 }, { 744, 450, 279, 200 } },
        { { 1600, 1000 }, 60, { 10, 72, 956, 842 }, { 1225, 72, 355, 305 }, { 976, 72, 239, 530 },
            { 1400, 920, 170, 20 }, { 1320, 750, 279, 200 } },
    };
    for (const Case &c : cases) {
        const MainWindowLayout layout = MainWindowLayout::forFrame(c.frame, c.banner);
        EXPECT_EQ(layout.treeScrollPane, c.tree) << c.frame.width();
        EXPECT_EQ(layout.statsPanel, c.stats) << c.frame.width();
        EXPECT_EQ(layout.calendarPanel, c.calendar) << c.frame.width();
        EXPECT_EQ(layout.version, c.version) << c.frame.width();
        EXPECT_EQ(layout.cornerImage, c.corner) << c.frame.width();
        // The banner and background do not move.
        EXPECT_EQ(layout.banner, QRect(0, 0, 1432, 71));
        // Both rectangles are the same for a banner height of 60 as for 71.
        EXPECT_EQ(layout.background, QRect(0, 72, 2000, 1500));
    }
}

TEST(MainWindowLayout, ASmallerFrameSnapsBackTo1024By700)
{
    // Width and height are raised independently, and the limits are inclusive: 1023 by 900 changes
    // only its width, 1024 by 700 stays.
    const struct Case
    {
        QSize asked, snapped;
    } cases[] = {
        { { 800, 600 }, { 1024, 700 } },
        { { 1023, 900 }, { 1024, 900 } },
        { { 1300, 699 }, { 1300, 700 } },
        { { 1024, 700 }, { 1024, 700 } },
        { { 1920, 1080 }, { 1920, 1080 } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(MainWindowLayout::snap(c.asked), c.snapped) << c.asked.width() << "x" << c.asked.height();
}
