/*
 * Checks the paging and zoom arithmetic behind the print preview without building a widget. A
 * rules object is made from a page count; next, showPage and zoomIn then move its state, and the
 * texts and the can... queries are read back after each move. The picture and canvas sizes are
 * static and depend on the zoom alone.
 */
#include "golf/print/PrintPreviewRules.h"

#include <gtest/gtest.h>

using golf::PrintPreviewRules;

TEST(PrintPreviewRules, AOnePageJobHasBothArrowsDisabled)
{
    const PrintPreviewRules rules(1);
    EXPECT_EQ(rules.pageText(), QStringLiteral("Page 1 of 1"));
    EXPECT_FALSE(rules.canGoBack());
    EXPECT_FALSE(rules.canGoForward());
    EXPECT_TRUE(rules.canPrint());
}

TEST(PrintPreviewRules, OpensAtFiftyPercentAndReachesAHundredAfterFiveSteps)
{
    PrintPreviewRules rules(3);
    EXPECT_EQ(rules.zoomText(), QStringLiteral("50%"));
    EXPECT_FALSE(rules.canZoomOut());
    EXPECT_TRUE(rules.canZoomIn());
    const char *steps[] = { "60%", "70%", "80%", "90%", "100%" };
    for (const char *step : steps) {
        rules.zoomIn();
        EXPECT_EQ(rules.zoomText(), QString::fromLatin1(step));
    }
    EXPECT_FALSE(rules.canZoomIn());
    EXPECT_TRUE(rules.canZoomOut());
    // At the limit zoomIn leaves the zoom alone, so a caller need not ask canZoomIn first.
    rules.zoomIn();
    EXPECT_EQ(rules.currentZoom(), 100);
}

TEST(PrintPreviewRules, StepsThroughThePagesAndNoFurther)
{
    PrintPreviewRules rules(5);
    EXPECT_FALSE(rules.canGoBack());
    rules.next();
    EXPECT_EQ(rules.pageText(), QStringLiteral("Page 2 of 5"));
    EXPECT_TRUE(rules.canGoBack());
    // Pages count from 0 inside and from 1 in the text, so the steps stop at index 4, "Page 5 of
    // 5".
    for (int i = 0; i < 10; ++i)
        rules.next();
    EXPECT_EQ(rules.currentPage(), 4);
    EXPECT_FALSE(rules.canGoForward());
    rules.showPage(-2);
    EXPECT_EQ(rules.currentPage(), 0);
}

TEST(PrintPreviewRules, AJobWithoutPagesOffersNothingToStepOrPrint)
{
    PrintPreviewRules rules(0);
    EXPECT_EQ(rules.pageText(), QStringLiteral("Page 0 of 0"));
    EXPECT_FALSE(rules.canGoBack());
    EXPECT_FALSE(rules.canGoForward());
    EXPECT_FALSE(rules.canPrint());
    rules.next();
    rules.showPage(3);
    EXPECT_EQ(rules.currentPage(), 0);
}

TEST(PrintPreviewRules, ThePagePictureIsCentredAtEveryZoom)
{
    struct Case
    {
        int zoom;
        QSize picture;
        int x;
        int canvasHeight;
    };
    // The left edge is half the free width, rounded up: at 50 it is (710 - 355) / 2 = 177.5, so
    // 178. The canvas stays 710 wide and is 20 taller than the picture.
    const Case cases[] = {
        { 50, { 355, 520 }, 178, 540 },
        { 70, { 497, 728 }, 107, 748 },
        { 100, { 710, 1040 }, 0, 1060 },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PrintPreviewRules::pictureSize(c.zoom), c.picture) << c.zoom;
        EXPECT_EQ(PrintPreviewRules::pictureX(c.zoom), c.x) << c.zoom;
        EXPECT_EQ(PrintPreviewRules::canvasSize(c.zoom), QSize(710, c.canvasHeight)) << c.zoom;
    }
}
