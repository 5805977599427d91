/*
 * Builds graph dialogs from small sets of cards and checks their layout, their controls and what
 * they print. A test changes a check box or the dates box through the Children accessors, then
 * reads the effect from the line objects, the graph's window or rendered pixels. The lines are the
 * shared state: dialog, legend and printed page work on the same objects, so a flag set on a line
 * reaches them all. Windows are read after a render, which also spares the tests from showing a
 * dialog.
 */
#include "StatsFixtures.h"

#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/PrintPageFrame.h"
#include "golf/print/options/PrintKindTable.h"
#include "golf/stats/HandicapGraph.h"
#include "golf/stats/HoleStatsGraph.h"
#include "golf/stats/StandardDatesLegend.h"
#include "golf/stats/StandardGraphLineExample.h"
#include "golf/stats/StandardLineLegend.h"
#include "golf/stats/StandardPlayerStats.h"
#include "golf/stats/StandardSmoothLinesLegend.h"
#include "golf/stats/StandardStatsGraph.h"
#include "golf/stats/StatsGraphPrintOut.h"
#include "golf/stats/StatsTableRules.h"
#include "golf/stats/StatsTexts.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "tests/golf/stats/StandardDatesLegendChildren.h"
#include "tests/golf/stats/StandardGraphDialogChildren.h"
#include "tests/golf/stats/StandardSmoothLinesLegendChildren.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace golf;
using namespace golf::statstest;
using Row = StatsTableRules::Row;

// Three rounds 40 days apart that get better, so the graphs have a spread in both directions. Par
// is 72 (four 3s, ten 4s, four 5s), and card i is one under on holes 0 to 3i: 1, 4 and 7 holes,
// for 71, 68 and 65 strokes.
std::shared_ptr<const GolfPlayerStats> statsOfThreeCards()
{
    // The file lives only for this call, so the returned statistics have to stand without it.
    GolfFile file;
    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("Archer"));
    for (int i = 0; i < 3; ++i) {
        Holes scores = parsOf(4, 4);
        for (int h = 0; h <= i * 3; ++h)
            scores[std::size_t(h)] -= 1;
        file.getCardList()->add(card(ann, start + i * 40 * day, parsOf(4, 4), scores, 10));
    }
    return std::make_shared<const GolfPlayerStats>(ann, file);
}

// The flags come in line order, so one comparison shows both which lines are smoothed and which
// are not.
QList<bool> smoothing(const StandardGraphDialog &dialog)
{
    QList<bool> flags;
    for (const auto &line : dialog.getGraphLines())
        flags.append(line->getSmoothLine());
    return flags;
}

// Follows one dialog from opening through its controls. The steps build on each other: smoothing
// goes off, one line is hidden, then the dates are narrowed and widened again, so moving a step
// changes what the later ones start from.
TEST(StatsGraphDialogs, AHoleGraphOpensSmoothedAndSwitchesItsFourLines)
{
    const auto stats = statsOfThreeCards();
    QWidget frame;
    StandardPlayerStats page(stats, &frame, stats->getPlayer(), 10, 20);
    const auto choice = StatsGraphChoice::holeGraph(StatsTableRules::NET, Row::Birdies);
    const auto dialog = page.graphDialog(choice, StandardPlayerStats::Graph::Hole, &frame, 10, 20);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Player Statistics"));
    EXPECT_EQ(dialog->getHelpID(), QStringLiteral("GraphInfo"));
    // Stops the test here if a line is missing, since the checks below index up to the fourth.
    ASSERT_EQ(dialog->getGraphLines().size(), 4);
    EXPECT_EQ(platform::Children<StandardGraphDialog>::getStatsPanel(*dialog)->size(), QSize(600, 400));
    EXPECT_EQ(platform::Children<StandardGraphDialog>::getStatsPanel(*dialog)->getYTitle(),
        choice.percentage ? QStringLiteral("Percentage") : choice.yTitle);
    EXPECT_EQ(smoothing(*dialog), QList<bool>({ true, true, true, true }));

    StandardLineLegend *legend = platform::Children<golf::StandardGraphDialog>::getLegend(*dialog);
    // Each line takes a row of 25 pixels after a margin of 5. Four lines give a height of 105, the
    // third check box sits at 7 + 50 = 57 and the second sample at 5 + 25 = 30.
    EXPECT_EQ(legend->size(), QSize(200, 5 + 25 * 4));
    EXPECT_EQ(legend->pos(), QPoint(5, 5 + 53 + 5));
    // Boxes and labels keep the height of their font.
    EXPECT_EQ(legend->getShow()[2]->pos(), QPoint(5, 7 + 50));
    EXPECT_EQ(legend->getShow()[2]->width(), 20);
    EXPECT_EQ(legend->getLinePanel()[1]->geometry(), QRect(30, 30, 50, 20));
    EXPECT_EQ(legend->getLabel()[3]->text(), choice.lineNames[3]);
    // QRect's bottom is the last row inside the rectangle, so adding 6 leaves a gap of 5. The
    // legend starts at 63 and is 105 high, its bottom is 167, and the smoothing panel belongs at
    // 173.
    EXPECT_EQ(platform::Children<golf::StandardGraphDialog>::getSmoothPanel(*dialog)->pos(),
        QPoint(5, legend->geometry().bottom() + 6));
    // The dialog moves its whole content below the banner.
    EXPECT_EQ(platform::Children<StandardGraphDialog>::getFramePanel(*dialog)->pos()
            - platform::Children<StandardGraphDialog>::getStatsPanel(*dialog)->pos(),
        QPoint(620, 0));
    EXPECT_EQ(platform::Children<StandardGraphDialog>::getFramePanel(*dialog)->size(),
        QSize(210,
            platform::Children<golf::StandardGraphDialog>::getSmoothPanel(*dialog)->geometry().bottom() + 6));

    platform::Children<StandardSmoothLinesLegend>::getSmooth(
        *platform::Children<golf::StandardGraphDialog>::getSmoothPanel(*dialog))
        ->setChecked(false);
    EXPECT_EQ(smoothing(*dialog), QList<bool>({ false, false, false, false }));
    // Turning smoothing off must bring the plot markers with it on all four lines.
    for (const auto &line : dialog->getGraphLines())
        EXPECT_TRUE(line->getShowPlots());

    // A hidden line keeps the window; "Last Month" then "All" restores it.
    StandardStatsGraph *graph = platform::Children<StandardGraphDialog>::getStatsPanel(*dialog);
    QImage image(graph->size(), QImage::Format_ARGB32);
    graph->render(&image);
    // The full window is kept as the reference for the steps below. Each later window is read
    // after another render, so that it reflects a paint with the current settings.
    const StatsGraphRules::Window all = graph->getWindow();
    legend->getShow()[0]->setChecked(false);
    EXPECT_FALSE(dialog->getGraphLines()[0]->getShowLine());
    graph->render(&image);
    EXPECT_EQ(graph->getWindow().startX, all.startX);
    EXPECT_EQ(graph->getWindow().startY, all.startY);
    platform::Children<StandardDatesLegend>::getDatesShow(
        *platform::Children<golf::StandardGraphDialog>::getResultsSelectPanel(*dialog))
        ->setCurrentIndex(StandardStatsGraph::LAST_MONTH);
    EXPECT_EQ(graph->getView(), StandardStatsGraph::LAST_MONTH);
    graph->render(&image);
    // The cards span 80 days, so a view of one month has to start later than the full one.
    EXPECT_GT(graph->getWindow().startX, all.startX);
    platform::Children<StandardDatesLegend>::getDatesShow(
        *platform::Children<golf::StandardGraphDialog>::getResultsSelectPanel(*dialog))
        ->setCurrentIndex(StandardStatsGraph::ALL);
    graph->render(&image);
    EXPECT_EQ(graph->getWindow().startX, all.startX);
    EXPECT_EQ(graph->getWindow().endX, all.endX);
}

// The dialog is put on the last year before printing. Only then does finding the printed graph on
// all dates prove that the print out ignores the view chosen on screen.
TEST(StatsGraphDialogs, ThePrintOutShowsAllDatesWithTheKey)
{
    const auto stats = statsOfThreeCards();
    QWidget frame;
    StandardPlayerStats page(stats, &frame, stats->getPlayer(), 0, 0);
    const auto choice = StatsGraphChoice::holeGraph(StatsTableRules::STABLEFORD, Row::Played);
    const auto dialog = page.graphDialog(choice, StandardPlayerStats::Graph::Hole, &frame, 0, 0);
    platform::Children<StandardDatesLegend>::getDatesShow(
        *platform::Children<golf::StandardGraphDialog>::getResultsSelectPanel(*dialog))
        ->setCurrentIndex(StandardStatsGraph::LAST_YEAR);

    // The kinds are registered in a table of the test's own, and the lookup goes by the object the
    // dialog offers for printing.
    PrintKindTable table;
    StatsGraphPrintOut::addKinds(table);
    EXPECT_EQ(table.kindsFor(dialog->getPrintObject()), QStringList { QStringLiteral("Print Graph") });
    const auto job = dialog->getPrintOut();
    EXPECT_EQ(job->getJobName(), QStringLiteral("Fairvale"));
    EXPECT_FALSE(job->isLandscape());
    ASSERT_EQ(job->pageCount(), 1);
    const auto pageFrame = job->frame(0);
    EXPECT_EQ(pageFrame->title(), QStringLiteral("Player Stats Graph"));
    auto *graph = pageFrame->findChild<StandardStatsGraph *>();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->size(), QSize(450, 300));
    EXPECT_EQ(graph->getView(), StandardStatsGraph::ALL);
    EXPECT_EQ(
        graph->getYTitle(), platform::Children<StandardGraphDialog>::getStatsPanel(*dialog)->getYTitle());
    // The lists hold shared pointers, so equality means that the printed graph uses the dialog's
    // own line objects and not copies with the same values.
    EXPECT_EQ(graph->getGraphLines(), dialog->getGraphLines());
    auto *key = pageFrame->findChild<StandardLineLegend *>();
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->getShow()[0]->isHidden());
    auto *keyPanel = qobject_cast<StandardFramePanel *>(key->parentWidget());
    ASSERT_NE(keyPanel, nullptr);
    // The key stands 5 pixels right of the 450 wide graph, and its right edge may not pass 644.
    // Inside the panel it starts at 25 and leaves 5 below, which makes the 30 added to its height.
    EXPECT_EQ(keyPanel->x(), 455);
    EXPECT_LE(keyPanel->geometry().right() + 1, 644);
    EXPECT_EQ(keyPanel->height(), key->height() + 10 + 20);
    EXPECT_EQ(key->pos(), QPoint(5, 25));
}

// Whether a legend sample shows a marker: a pixel inside its left marker
// that the stroke does not reach differs from the background beside it.
bool sampleShowsMarker(StandardGraphLineExample &sample)
{
    // A new QImage has undefined pixels, hence the white fill: where the sample paints nothing,
    // both probes read the same colour.
    QImage image(sample.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    sample.render(&image);
    return image.pixel(10, 7) != image.pixel(45, 7);
}

TEST(StatsGraphDialogs, TheLegendDrawsEachLineAsTheGraphDoes)
{
    const auto stats = statsOfThreeCards();
    QWidget frame;
    StandardPlayerStats page(stats, &frame, stats->getPlayer(), 10, 20);
    const auto choice = StatsGraphChoice::holeGraph(StatsTableRules::GROSS, Row::Pars);
    const auto dialog = page.graphDialog(choice, StandardPlayerStats::Graph::Hole, &frame, 10, 20);
    const auto &samples = platform::Children<golf::StandardGraphDialog>::getLegend(*dialog)->getLinePanel();
    ASSERT_EQ(samples.size(), 4);
    // Smoothed as they open: no markers in the graph, none in the legend.
    for (StandardGraphLineExample *sample : samples) {
        EXPECT_FALSE(sample->showsMarkers());
        EXPECT_FALSE(sampleShowsMarker(*sample));
    }
    platform::Children<StandardSmoothLinesLegend>::getSmooth(
        *platform::Children<golf::StandardGraphDialog>::getSmoothPanel(*dialog))
        ->setChecked(false);
    for (int i = 0; i < samples.size(); ++i) {
        EXPECT_TRUE(samples[i]->showsMarkers()) << i;
        EXPECT_TRUE(sampleShowsMarker(*samples[i])) << i;
        // QColor::fromRgba keeps the alpha of the line's colour, which the plain QRgb constructor
        // would drop.
        EXPECT_EQ(samples[i]->getColor(), QColor::fromRgba(dialog->getGraphLines()[i]->getLineColor()));
    }
    // The printed key follows the same lines.
    dialog->getGraphLines()[1]->setShowPlots(false);
    // The key is built straight from the lines after the second one lost its plots. Smoothing is
    // still off, so the first sample keeps its marker and only the changed line differs.
    StandardLineLegend key(QString(), dialog->getGraphLines());
    key.removeCheckBoxs();
    EXPECT_TRUE(sampleShowsMarker(*key.getLinePanel()[0]));
    EXPECT_FALSE(sampleShowsMarker(*key.getLinePanel()[1]));
}

// The smoothing box reaches only the first line here, unlike in a hole graph. Checking it again
// must restore the opening state and leave the other three as they were.
TEST(StatsGraphDialogs, ARoundGraphSwitchesOnlyTheScore)
{
    const auto stats = statsOfThreeCards();
    QWidget frame;
    StandardPlayerStats page(stats, &frame, stats->getPlayer(), 0, 0);
    const auto dialog = page.graphDialog(StatsGraphChoice::roundGraph(StatsTableRules::GROSS),
        StandardPlayerStats::Graph::Round, &frame, 0, 0);
    ASSERT_EQ(dialog->getGraphLines().size(), 4);
    EXPECT_EQ(smoothing(*dialog), QList<bool>({ true, true, true, true }));
    platform::Children<StandardSmoothLinesLegend>::getSmooth(
        *platform::Children<golf::StandardGraphDialog>::getSmoothPanel(*dialog))
        ->setChecked(false);
    EXPECT_EQ(smoothing(*dialog), QList<bool>({ false, true, true, true }));
    platform::Children<StandardSmoothLinesLegend>::getSmooth(
        *platform::Children<golf::StandardGraphDialog>::getSmoothPanel(*dialog))
        ->setChecked(true);
    EXPECT_EQ(smoothing(*dialog), QList<bool>({ true, true, true, true }));
}

TEST(StatsGraphDialogs, TheHandicapGraphAndTheKey)
{
    // The three lines share one plot and the same colours and differ only in name, so which of
    // them the smoothing box switches can depend only on name or position. The first two follow
    // the box and the third keeps its smoothing.
    auto plots = std::make_shared<platform::JavaVector<GolfGraphPlot>>();
    plots->add(GolfGraphPlot(double(start), 12.4, QString(), QString()));
    StatsGraphRules::Lines lines;
    for (const char *name : { "Handicap", "Gross Round Score", "Spare" }) {
        auto line
            = std::make_shared<GolfGraphLine>(plots, qRgb(0, 0, 255), true, qRgb(0, 0, 255), 0xff000000u);
        line->setName(QString::fromLatin1(name));
        lines.append(line);
    }
    // The frame is declared before the dialog on the stack and so outlives it. A Qt parent deletes
    // the children it still has when it is destroyed, which must not happen to a stack object.
    QWidget frame;
    HandicapGraph dialog(&frame, lines, QSize(600, 400), QStringLiteral("Handicap Graph For Ann Archer"), {});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Player Handicap Graph"));
    EXPECT_EQ(platform::Children<StandardGraphDialog>::getStatsPanel(dialog)->getYTitle(),
        QStringLiteral("Handicap/Strokes"));
    EXPECT_EQ(
        platform::Children<golf::StandardGraphDialog>::getResultsSelectPanel(dialog)->size(), QSize(200, 50));
    EXPECT_EQ(platform::Children<golf::StandardGraphDialog>::getLegend(dialog)->pos(), QPoint(5, 60));
    platform::Children<StandardSmoothLinesLegend>::getSmooth(
        *platform::Children<golf::StandardGraphDialog>::getSmoothPanel(dialog))
        ->setChecked(false);
    EXPECT_EQ(smoothing(dialog), QList<bool>({ false, false, true }));

    StandardLineLegend key(QString(), lines);
    // Without check boxes the samples move left to 5. A label then starts at 5 + 50 + 5 = 60 and,
    // being 110 wide, ends 5 short of the key's width of 175.
    key.removeCheckBoxs();
    EXPECT_EQ(key.size(), QSize(175, 5 + 25 * 3));
    EXPECT_EQ(key.getLinePanel()[2]->geometry(), QRect(5, 55, 50, 20));
    EXPECT_EQ(key.getLabel()[1]->pos(), QPoint(60, 32));
    EXPECT_EQ(key.getLabel()[1]->width(), 110);
    EXPECT_TRUE(key.getShow()[0]->isHidden());
}

// Paints the graph off screen at its own size. Starting from white makes two drawings of an
// unchanged graph equal pixel by pixel, so images can be compared whole.
QImage drawn(StandardStatsGraph &graph)
{
    QImage image(graph.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    graph.render(&image);
    return image;
}

// Black pixels in the middle of a graph's plot, where an empty graph's
// words stand.
int wordsInThePlot(StandardStatsGraph &graph)
{
    const QImage image = drawn(graph);
    // The band keeps 80 pixels clear of either side and reaches from 40 above the middle to 20
    // below it: rows 110 to 169 and columns 80 to 369 in a graph of 450 by 300. Other dark strokes
    // in the band count too, so callers compare the count with and without the words.
    int dark = 0;
    for (int y = graph.height() / 2 - 40; y < graph.height() / 2 + 20; ++y) {
        for (int x = 80; x < graph.width() - 80; ++x)
            dark += qGray(image.pixel(x, y)) < 40;
    }
    return dark;
}

// Three rounds that do not count for the handicap (practice cards not
// marked for it, a stableford card) leave the handicap history without a
// card: the graph says why it has nothing to draw, on screen and on paper.
// A history with cards draws them and no words.
TEST(StatsGraphDialogs, AHandicapGraphWithoutCountingCardsSaysWhy)
{
    for (const bool counting : { false, true }) {
        SCOPED_TRACE(counting ? "cards counting" : "no card counting");
        GolfFile file;
        const auto meg = player(QStringLiteral("Margaret"), QStringLiteral("Hughes"));
        for (int i = 0; i < 3; ++i) {
            auto played = card(meg, start + i * 40 * day, parsOf(4, 4), all(6), 28);
            // This flag is the one difference between the two passes; dates, scores and handicap
            // stay the same.
            played->setHandicapFrom(counting);
            played->setApplyHandicapDate(start + i * 40 * day);
            file.getCardList()->add(played);
        }
        // The history is built from the file's lists, so the cards have to be complete and added
        // before this point.
        const GolfHandicapList history(meg, *file.getCardList(), *file.getHandicapResetList(),
            file.getCompetitionList()->getCardSources());
        QWidget frame;
        const auto dialog = HandicapGraph::forHandicaps(history, &frame, 0, 0, nullptr);
        StandardStatsGraph &graph = *platform::Children<StandardGraphDialog>::getStatsPanel(*dialog);
        // The text is set in both passes. Whether it is drawn depends on the window being empty,
        // which is checked after the first drawing.
        EXPECT_EQ(graph.getEmptyText(), StatsTexts::noHandicapCards());
        const QImage withWords = drawn(graph);
        EXPECT_EQ(graph.getWindow().empty, !counting);
        if (counting) {
            // The words stay out of a graph with points.
            graph.setEmptyText(QString());
            // Clearing the text must not change a single pixel, which shows that it was not
            // painted among the points either.
            EXPECT_EQ(drawn(graph), withWords);
            continue;
        }
        const int words = wordsInThePlot(graph);
        graph.setEmptyText(QString());
        // Subtracting the count taken without the text cancels the dark pixels that belong to the
        // graph itself, and the margin of 100 asks for real lettering and not a few stray pixels.
        EXPECT_GT(words - wordsInThePlot(graph), 100) << "the words are drawn";

        const auto job = dialog->getPrintOut();
        ASSERT_EQ(job->pageCount(), 1);
        auto *printed = job->frame(0)->findChild<StandardStatsGraph *>();
        ASSERT_NE(printed, nullptr);
        // The text on the screen graph is empty by now, so the printed graph must get its words
        // from somewhere other than that widget's current text.
        EXPECT_EQ(printed->getEmptyText(), StatsTexts::noHandicapCards());
        const int printedWords = wordsInThePlot(*printed);
        printed->setEmptyText(QString());
        EXPECT_GT(printedWords - wordsInThePlot(*printed), 100);
    }
}

} // namespace
