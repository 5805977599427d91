/*
 * Builds the printed page of a graph dialog from its StatsGraphPrint and wraps it in a print job.
 * addKinds enters that in the print table, so a print request runs getPrintOut, which calls
 * getPrint.
 */
#include "golf/stats/StatsGraphPrintOut.h"

#include "golf/print/GolfPrint.h"
#include "golf/print/options/PrintKindTable.h"
#include "golf/stats/StandardLineLegend.h"
#include "golf/stats/StandardStatsGraph.h"
#include "golf/ui/dialogs/StandardFramePanel.h"

namespace golf {

std::unique_ptr<QWidget> StatsGraphPrintOut::getPrint(const StatsGraphPrint &graph)
{
    // The page is the parent of graph and key frame, so both live and die with it.
    auto page = std::make_unique<QWidget>();
    page->setGeometry(0, 0, 660, 300);
    auto *statsGraph = new StandardStatsGraph(graph.title, QString(), graph.yTitle, graph.lines,
        StandardStatsGraph::AUTO, 450, 300, graph.percentage, page.get());
    statsGraph->move(0, 0);
    statsGraph->setEmptyText(graph.emptyText);
    // The print covers all dates, whatever view the dialog shows.
    statsGraph->setView(StandardStatsGraph::ALL);
    auto *keyPanel = new StandardFramePanel(page.get());
    auto *key = new StandardLineLegend(QString(), graph.lines, keyPanel);
    // The check boxes go first, because the frame is sized from the key's width and height below,
    // with 5 units on each side.
    key->removeCheckBoxs();
    key->move(5, 5);
    // At 455 the key ends inside the page's 644 units.
    keyPanel->setGeometry(455, 0, key->width() + 10, key->height() + 10);
    keyPanel->addLabel(QStringLiteral("Key"));
    return page;
}

std::unique_ptr<GolfPrint> StatsGraphPrintOut::getPrintOut(const StatsGraphPrint &graph)
{
    auto job = std::make_unique<GolfPrint>(QStringLiteral("Fairvale"));
    job->addPage(getPrint(graph), QStringLiteral("Player Stats Graph"));
    return job;
}

void StatsGraphPrintOut::addKinds(PrintKindTable &table)
{
    table.addKind<StatsGraphPrint>(QStringLiteral("StatsGraphPrint"), QStringLiteral("Print Graph"),
        [](const StatsGraphPrintPtr &graph, GolfFile *) { return getPrintOut(*graph); });
}

} // namespace golf
