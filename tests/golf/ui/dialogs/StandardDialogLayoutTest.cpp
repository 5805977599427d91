/*
 * Checks the arithmetic that places a dialog's content, using rectangles alone and no widgets. The
 * layout takes the content rectangles and the banner height, and gives the shift for the content,
 * the dialog's size and the places of the two banner buttons.
 */
#include "golf/ui/dialogs/StandardDialogLayout.h"

#include <gtest/gtest.h>

namespace golf {
namespace {

TEST(StandardDialogLayout, TheBlockStartsAt20By20BelowTheBannerAndTheDialogFitsIt)
{
    struct Case
    {
        const char *what;
        QList<QRect> content;
        int banner;
        QPoint firstLandsAt;
        QSize dialog;
    };
    // The size is that of the rectangle round the content, plus 46 across and 70 plus the banner
    // down. The negative corner spans (-15, -5) to (60, 50), so 75 by 55, and its shift is (35,
    // 66), which takes -15 to 20 and -5 to 61.
    const Case cases[] = {
        { "block at (100, 100)", { QRect(100, 100, 300, 200) }, 41, QPoint(20, 61), QSize(346, 311) },
        { "block at (0, 0)", { QRect(0, 0, 300, 200) }, 41, QPoint(20, 61), QSize(346, 311) },
        { "before the banner is placed", { QRect(0, 0, 300, 200) }, 0, QPoint(20, 20), QSize(346, 270) },
        { "message box, one button", { QRect(0, 0, 290, 80), QRect(115, 90, 60, 25) }, 41, QPoint(20, 61),
            QSize(336, 226) },
        { "message box, three buttons",
            { QRect(0, 0, 400, 80), QRect(0, 90, 130, 25), QRect(270, 90, 130, 25) }, 41, QPoint(20, 61),
            QSize(446, 226) },
        { "negative corner", { QRect(-15, -5, 10, 10), QRect(40, 30, 20, 20) }, 41, QPoint(20, 61),
            QSize(75 + 46, 55 + 70 + 41) },
    };
    for (const Case &c : cases) {
        const StandardDialogLayout layout(c.content, c.banner);
        EXPECT_EQ(c.content.first().topLeft() + layout.shift(), c.firstLandsAt) << c.what;
        EXPECT_EQ(layout.dialogSize(), c.dialog) << c.what;
    }
}

TEST(StandardDialogLayout, PrintAndHelpSitInTheBannerFromTheRight)
{
    const StandardDialogLayout layout({ QRect(0, 0, 300, 200) }, 41);
    // Both are measured from the right edge of the 346 wide dialog: 346 - 140 = 206 and 346 - 80 =
    // 266.
    EXPECT_EQ(layout.printButton(), QRect(206, 10, 50, 60));
    EXPECT_EQ(layout.helpButton(), QRect(266, 10, 50, 60));
}

TEST(StandardDialogLayout, NoContentGivesADialogOfItsMarginsOnly)
{
    const StandardDialogLayout layout({}, 41);
    // Empty content counts as 0 by 0, leaving 46 by 70 + 41 = 111.
    EXPECT_EQ(layout.dialogSize(), QSize(46, 111));
}

} // namespace
} // namespace golf
