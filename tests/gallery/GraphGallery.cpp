// The graphs over the society the reference classes wrote: a hole and a
// round graph as they open (smoothed) and raw, the handicap graph, a
// graph without points and a graph's print-out as the printer gets it
// (through a PDF).

#include "BusiestPlayer.h"
#include "Gallery.h"
#include "PdfPages.h"

#include "golf/print/GolfPrint.h"
#include "golf/screens/players/PlayerAmendHandicapRules.h"
#include "golf/stats/GolfPlayerStats.h"
#include "golf/stats/HandicapGraph.h"
#include "golf/stats/StandardPlayerStats.h"
#include "golf/stats/StandardSmoothLinesLegend.h"
#include "golf/stats/StandardStatsGraph.h"
#include "golf/stats/StatsTableRules.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "tests/golf/stats/StandardGraphDialogChildren.h"
#include "tests/golf/stats/StandardSmoothLinesLegendChildren.h"

#include <QLabel>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

using namespace golf;
using gallery::society;

// Builds the stats page for the player and asks it for its graph dialog, so the picture shows what
// the page itself would open: gross scores for a round graph, the net birdies row for a hole
// graph. The page is a local and has gone by the time the caller shows the dialog.
std::unique_ptr<StandardGraphDialog> statsGraph(bool round, bool smoothed)
{
    // Looked up at the first call and kept, so the later stats graphs skip the search and show the
    // same player.
    static const GolfPlayerPtr player = gallery::playerWithMostCountedHoles();
    const auto stats = std::make_shared<const GolfPlayerStats>(player, *society());
    const StandardPlayerStats page(stats, nullptr, player, 0, 0);
    const StatsGraphChoice choice = round
        ? StatsGraphChoice::roundGraph(StatsTableRules::GROSS)
        : StatsGraphChoice::holeGraph(StatsTableRules::NET, StatsTableRules::Row::Birdies);
    auto dialog = page.graphDialog(
        choice, round ? StandardPlayerStats::Graph::Round : StandardPlayerStats::Graph::Hole, nullptr, 0, 0);
    // Set for both values, so the picture does not depend on how the dialog opens.
    platform::Children<StandardSmoothLinesLegend>::getSmooth(
        *platform::Children<golf::StandardGraphDialog>::getSmoothPanel(*dialog))
        ->setChecked(smoothed);
    return dialog;
}

// The handicap engine is made from the society for the player the stats graphs show, and the
// dialog is made from that engine.
std::unique_ptr<QWidget> handicapGraph(bool smoothed)
{
    const auto handicaps
        = PlayerAmendHandicapRules::engineFor(*society(), gallery::playerWithMostCountedHoles());
    auto dialog = HandicapGraph::forHandicaps(*handicaps, nullptr, 0, 0);
    platform::Children<StandardSmoothLinesLegend>::getSmooth(
        *platform::Children<golf::StandardGraphDialog>::getSmoothPanel(*dialog))
        ->setChecked(smoothed);
    return dialog;
}

// "Print Graph" of the net birdies graph, page 1 of its PDF.
std::unique_ptr<QWidget> printedGraph()
{
    // The dialog is a temporary, destroyed at the end of this statement; the job is printed after
    // it.
    const auto job = statsGraph(false, true)->getPrintOut();
    // Removed with the PDF when the function returns; by then the page is an image in memory.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("graph.pdf"));
    if (!job->printToPdf(pdf).ok())
        throw std::runtime_error("the graph did not print");
    const QImage image = printtest::renderPdfPage(pdf, 1, 90);
    if (image.isNull())
        throw std::runtime_error("the printed graph could not be read");
    auto label = std::make_unique<QLabel>();
    label->setPixmap(QPixmap::fromImage(image));
    label->resize(image.size());
    return label;
}

// Hands the graph one line that holds no plots, which is not the same as a graph with no lines.
std::unique_ptr<QWidget> emptyGraph(bool percentage)
{
    auto line = std::make_shared<GolfGraphLine>(
        std::make_shared<platform::JavaVector<GolfGraphPlot>>(), 0xff0000ffu, true, 0xff0000ffu, 0xff000000u);
    return std::make_unique<StandardStatsGraph>(QStringLiteral("No Rounds Yet"), QString(),
        QStringLiteral("Score"), StatsGraphRules::Lines { line }, StandardStatsGraph::AUTO, 600, 400,
        percentage);
}

// Constructed during static initialisation, but it is passed only names and builders: the society
// and the widgets are touched when a builder runs.
const gallery::Registration graphs(QStringLiteral("graph"),
    {
        { QStringLiteral("holes-smoothed"), [] { return statsGraph(false, true); } },
        { QStringLiteral("holes-raw"), [] { return statsGraph(false, false); } },
        { QStringLiteral("rounds-smoothed"), [] { return statsGraph(true, true); } },
        { QStringLiteral("rounds-raw"), [] { return statsGraph(true, false); } },
        { QStringLiteral("handicap-smoothed"), [] { return handicapGraph(true); } },
        { QStringLiteral("handicap-raw"), [] { return handicapGraph(false); } },
        { QStringLiteral("empty"), [] { return emptyGraph(false); } },
        { QStringLiteral("empty-percentage"), [] { return emptyGraph(true); } },
        { QStringLiteral("printed-pdf"), [] { return printedGraph(); } },
    });

} // namespace
