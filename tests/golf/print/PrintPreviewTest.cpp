/*
 * Drives the print preview dialog through its own buttons and reads the result back from its
 * label, zoom field and canvas. The tests build a job, construct the preview over it, and use the
 * Children getters to find the widgets. What PrintPreviewRulesTest checks as plain numbers is
 * checked here as enabled states, texts and picture rectangles, so a wrong connection between
 * button, rules and canvas shows up. The job is declared before the preview in each test and so is
 * destroyed after it.
 */
#include "golf/print/PrintPreview.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/PrintJob.h"
#include "golf/print/StandardPrintPanel.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/print/PrintPreviewChildren.h"
#include "tests/golf/print/StandardPrintPanelChildren.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace golf;

namespace {

// Builds a job of blank pages, each 644 by 930, the width and full height that the table layout
// tests count with. Each panel is moved into the job, and 0 gives a job without pages.
std::unique_ptr<GolfPrint> job(int pages)
{
    auto print = std::make_unique<GolfPrint>(QStringLiteral("Fairvale"));
    for (int i = 0; i < pages; ++i) {
        auto panel = std::make_unique<QWidget>();
        panel->setGeometry(0, 0, 644, 930);
        print->addPage(std::move(panel), QStringLiteral("Page title"));
    }
    return print;
}

} // namespace

TEST(PrintPreview, AOnePageJobShowsPageOneOfOneWithBothArrowsDisabled)
{
    auto print = job(1);
    PrintPreview preview(nullptr, StandardDialog::Modality::Modal, *print, 100, 80);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Print Preview"));
    EXPECT_EQ(platform::Children<PrintPreview>::getPageLab(preview)->text(), QStringLiteral("Page 1 of 1"));
    EXPECT_FALSE(platform::Children<PrintPreview>::getPrevButton(preview)->isEnabled());
    EXPECT_FALSE(platform::Children<PrintPreview>::getNextButton(preview)->isEnabled());
    EXPECT_TRUE(platform::Children<PrintPreview>::getPrintButton(preview)->isEnabled());
    // The last two constructor arguments are the dialog's position, x before y.
    EXPECT_EQ(preview.pos(), QPoint(100, 80));
}

TEST(PrintPreview, ZoomsFromFiftyToAHundredPercentWithThePagePictureCentred)
{
    auto print = job(2);
    PrintPreview preview(nullptr, StandardDialog::Modality::Modal, *print, 0, 0);
    EXPECT_EQ(platform::Children<PrintPreview>::getZoomPercent(preview)->text(), QStringLiteral("50%"));
    EXPECT_FALSE(platform::Children<PrintPreview>::getZoomOutButton(preview)->isEnabled());
    EXPECT_FALSE(platform::Children<PrintPreview>::getZoomPercent(preview)->isEditable());
    // The picture starts 10 below the canvas's top and leaves 10 free under it: 10 + 520 + 10
    // gives the canvas height of 540 checked next.
    EXPECT_EQ(platform::Children<PrintPreview>::getCanvas(preview)->pictureRect(), QRect(178, 10, 355, 520));
    EXPECT_EQ(platform::Children<PrintPreview>::getCanvas(preview)->size(), QSize(710, 540));
    // Zoom moves 10 percent a click, so five clicks go from 50 to 100, where the zoom-in button
    // must go dead.
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(platform::Children<PrintPreview>::getZoomInButton(preview), Qt::LeftButton);
    EXPECT_EQ(platform::Children<PrintPreview>::getZoomPercent(preview)->text(), QStringLiteral("100%"));
    EXPECT_FALSE(platform::Children<PrintPreview>::getZoomInButton(preview)->isEnabled());
    EXPECT_TRUE(platform::Children<PrintPreview>::getZoomOutButton(preview)->isEnabled());
    EXPECT_EQ(platform::Children<PrintPreview>::getCanvas(preview)->pictureRect(), QRect(0, 10, 710, 1040));
    EXPECT_EQ(platform::Children<PrintPreview>::getCanvas(preview)->size(), QSize(710, 1060));
}

TEST(PrintPreview, TheArrowsStepThroughThePages)
{
    auto print = job(3);
    PrintPreview preview(nullptr, StandardDialog::Modality::Modal, *print, 0, 0);
    QTest::mouseClick(platform::Children<PrintPreview>::getNextButton(preview), Qt::LeftButton);
    EXPECT_EQ(platform::Children<PrintPreview>::getPageLab(preview)->text(), QStringLiteral("Page 2 of 3"));
    // The label and the canvas are updated separately, so the frame on the canvas is asked for its
    // own number too; a preview that changed only its label would fail here.
    EXPECT_EQ(platform::Children<golf::StandardPrintPanel>::getPage(
                  *platform::Children<PrintPreview>::getCanvas(preview))
                  ->pageNumber(),
        QStringLiteral("2"));
    QTest::mouseClick(platform::Children<PrintPreview>::getNextButton(preview), Qt::LeftButton);
    EXPECT_FALSE(platform::Children<PrintPreview>::getNextButton(preview)->isEnabled());
    EXPECT_TRUE(platform::Children<PrintPreview>::getPrevButton(preview)->isEnabled());
    // The preview stands on page 3 now, so two clicks back reach page 1 and disable the back
    // arrow.
    QTest::mouseClick(platform::Children<PrintPreview>::getPrevButton(preview), Qt::LeftButton);
    QTest::mouseClick(platform::Children<PrintPreview>::getPrevButton(preview), Qt::LeftButton);
    EXPECT_EQ(platform::Children<PrintPreview>::getPageLab(preview)->text(), QStringLiteral("Page 1 of 3"));
    EXPECT_FALSE(platform::Children<PrintPreview>::getPrevButton(preview)->isEnabled());
}

TEST(PrintPreview, AJobWithoutPagesShowsNoPageAndOffersNothing)
{
    // A PrintJob is used directly and no page is added to it. The preview must still open.
    PrintJob empty(QStringLiteral("Fairvale Print"), nullptr);
    PrintPreview preview(nullptr, StandardDialog::Modality::Modal, empty, 0, 0);
    EXPECT_EQ(platform::Children<PrintPreview>::getPageLab(preview)->text(), QStringLiteral("Page 0 of 0"));
    EXPECT_FALSE(platform::Children<PrintPreview>::getPrevButton(preview)->isEnabled());
    EXPECT_FALSE(platform::Children<PrintPreview>::getNextButton(preview)->isEnabled());
    EXPECT_FALSE(platform::Children<PrintPreview>::getPrintButton(preview)->isEnabled());
    // With nothing to show the canvas holds a null frame, so code that reads the page has to allow
    // for that.
    EXPECT_EQ(platform::Children<golf::StandardPrintPanel>::getPage(
                  *platform::Children<PrintPreview>::getCanvas(preview)),
        nullptr);
    EXPECT_TRUE(platform::Children<PrintPreview>::getCanvas(preview)->pictureRect().isEmpty());
}

TEST(PrintPreview, ALandscapeJobIsPreviewedInLandscapeFrames)
{
    auto print = job(1);
    // The page is already in the job at this point, so its frame has to follow the job's
    // orientation and not the one in force when the page was added.
    print->setLandscape(true);
    PrintPreview preview(nullptr, StandardDialog::Modality::Modal, *print, 0, 0);
    // qobject_cast gives null for a null frame as well as for one of another class, so this one
    // check covers both a missing and a portrait frame.
    EXPECT_NE(
        qobject_cast<StandardPrintPageLandscapePanel *>(platform::Children<golf::StandardPrintPanel>::getPage(
            *platform::Children<PrintPreview>::getCanvas(preview))),
        nullptr);
}
