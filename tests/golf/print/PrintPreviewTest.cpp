#include "golf/print/PrintPreview.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/PrintJob.h"
#include "golf/print/StandardPrintPanel.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace golf;

namespace {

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
    EXPECT_EQ(preview.getPageLab()->text(), QStringLiteral("Page 1 of 1"));
    EXPECT_FALSE(preview.getPrevButton()->isEnabled());
    EXPECT_FALSE(preview.getNextButton()->isEnabled());
    EXPECT_TRUE(preview.getPrintButton()->isEnabled());
    EXPECT_EQ(preview.pos(), QPoint(100, 80));
}

TEST(PrintPreview, ZoomsFromFiftyToAHundredPercentWithThePagePictureCentred)
{
    auto print = job(2);
    PrintPreview preview(nullptr, StandardDialog::Modality::Modal, *print, 0, 0);
    EXPECT_EQ(preview.getZoomPercent()->text(), QStringLiteral("50%"));
    EXPECT_FALSE(preview.getZoomOutButton()->isEnabled());
    EXPECT_FALSE(preview.getZoomPercent()->isEditable());
    EXPECT_EQ(preview.getCanvas()->pictureRect(), QRect(178, 10, 355, 520));
    EXPECT_EQ(preview.getCanvas()->size(), QSize(710, 540));
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(preview.getZoomInButton(), Qt::LeftButton);
    EXPECT_EQ(preview.getZoomPercent()->text(), QStringLiteral("100%"));
    EXPECT_FALSE(preview.getZoomInButton()->isEnabled());
    EXPECT_TRUE(preview.getZoomOutButton()->isEnabled());
    EXPECT_EQ(preview.getCanvas()->pictureRect(), QRect(0, 10, 710, 1040));
    EXPECT_EQ(preview.getCanvas()->size(), QSize(710, 1060));
}

TEST(PrintPreview, TheArrowsStepThroughThePages)
{
    auto print = job(3);
    PrintPreview preview(nullptr, StandardDialog::Modality::Modal, *print, 0, 0);
    QTest::mouseClick(preview.getNextButton(), Qt::LeftButton);
    EXPECT_EQ(preview.getPageLab()->text(), QStringLiteral("Page 2 of 3"));
    EXPECT_EQ(preview.getCanvas()->getPage()->pageNumber(), QStringLiteral("2"));
    QTest::mouseClick(preview.getNextButton(), Qt::LeftButton);
    EXPECT_FALSE(preview.getNextButton()->isEnabled());
    EXPECT_TRUE(preview.getPrevButton()->isEnabled());
    QTest::mouseClick(preview.getPrevButton(), Qt::LeftButton);
    QTest::mouseClick(preview.getPrevButton(), Qt::LeftButton);
    EXPECT_EQ(preview.getPageLab()->text(), QStringLiteral("Page 1 of 3"));
    EXPECT_FALSE(preview.getPrevButton()->isEnabled());
}

TEST(PrintPreview, AJobWithoutPagesShowsNoPageAndOffersNothing)
{
    PrintJob empty(QStringLiteral("Fairvale Print"), nullptr);
    PrintPreview preview(nullptr, StandardDialog::Modality::Modal, empty, 0, 0);
    EXPECT_EQ(preview.getPageLab()->text(), QStringLiteral("Page 0 of 0"));
    EXPECT_FALSE(preview.getPrevButton()->isEnabled());
    EXPECT_FALSE(preview.getNextButton()->isEnabled());
    EXPECT_FALSE(preview.getPrintButton()->isEnabled());
    EXPECT_EQ(preview.getCanvas()->getPage(), nullptr);
    EXPECT_TRUE(preview.getCanvas()->pictureRect().isEmpty());
}

TEST(PrintPreview, ALandscapeJobIsPreviewedInLandscapeFrames)
{
    auto print = job(1);
    print->setLandscape(true);
    PrintPreview preview(nullptr, StandardDialog::Modality::Modal, *print, 0, 0);
    EXPECT_NE(qobject_cast<StandardPrintPageLandscapePanel *>(preview.getCanvas()->getPage()), nullptr);
}
