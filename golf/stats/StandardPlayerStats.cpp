/*
 * Builds three score tabs, each with a round table above a hole table, and answers their graph
 * requests with modal dialogs. The constructor creates the widgets first and then hands the same
 * shared statistics to all six tables. A table's graphRequested signal leads to showGraph, which
 * lets graphDialog turn the chosen series into lines and pick the round or the hole dialog.
 */
#include "golf/stats/StandardPlayerStats.h"

#include "golf/stats/HoleStatsGraph.h"
#include "golf/stats/RoundStatsGraph.h"
#include "golf/stats/StandardRoundStatsPanel.h"
#include "golf/stats/StandardStatsPanel.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/pictures/ImageTest.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

#include <algorithm>

namespace golf {

StandardPlayerStats::StandardPlayerStats(std::shared_ptr<const GolfPlayerStats> stats, QWidget *frame,
    GolfPlayerPtr player, int x, int y, QWidget *parent)
    : QWidget(parent)
    , stats(std::move(stats))
    , frame(frame)
    , player(std::move(player))
    , x(x)
    , y(y)
{
    // The order matters: copystats calls through the table pointers that jbInit fills in.
    jbInit();
    copystats();
}

void StandardPlayerStats::jbInit()
{
    setFixedSize(WIDTH, HEIGHT);
    const QImage tab = StandardApplicationSkin::BANNERPLAYERIMAGE().toImage();
    tabbedPane = new ImageTest(tab, tab, StandardApplicationSkin::CALENDARBACKGROUND().toImage(), this);
    tabbedPane->setGeometry(0, 0, WIDTH, HEIGHT);
    // Each row holds references to the member pointers of one kind, so assigning through it in the
    // loop below sets Gross, GrossRoundStats, GrossStats and their counterparts directly.
    const struct
    {
        StatsTableRules::Kind kind;
        const char *title;
        StandardPanel *&page;
        StandardRoundStatsPanel *&rounds;
        StandardStatsPanel *&holes;
    } kinds[] = {
        { StandardStatsPanel::GROSS, "Gross Scores", Gross, GrossRoundStats, GrossStats },
        { StandardStatsPanel::NET, "Net Scores", Net, NetRoundStats, NetStats },
        { StandardStatsPanel::STABLEFORD, "Stableford Scores", Stableford, StablefordRoundStats,
            StablefordStats },
    };
    for (const auto &kind : kinds) {
        kind.page = new StandardPanel;
        kind.page->setBounds(5, 5, 605, 450);
        // Here x and y are this class's fields, the position for the graphs, and not the widget's
        // own position, whose QWidget accessors they hide.
        kind.rounds = new StandardRoundStatsPanel(frame, kind.kind, 10, 10, x, y, kind.page);
        kind.rounds->move(5, 5);
        kind.holes = new StandardStatsPanel(frame, kind.kind, 10, 10, x, y, kind.page);
        kind.holes->move(5, 95);
        tabbedPane->addTab(kind.page, QString::fromLatin1(kind.title));
        // The signal does not tell which sort of table sent it, so each connection adds
        // Graph::Round or Graph::Hole itself.
        connect(kind.rounds, &StandardRoundStatsPanel::graphRequested, this,
            [this](const StatsGraphChoice &choice, QWidget *owner, int atX, int atY) {
                showGraph(choice, Graph::Round, owner, atX, atY);
            });
        connect(kind.holes, &StandardStatsPanel::graphRequested, this,
            [this](const StatsGraphChoice &choice, QWidget *owner, int atX, int atY) {
                showGraph(choice, Graph::Hole, owner, atX, atY);
            });
    }
}

std::unique_ptr<StandardGraphDialog> StandardPlayerStats::graphDialog(
    const StatsGraphChoice &choice, Graph graph, QWidget *owner, int atX, int atY) const
{
    const QColor colors[]
        = { StandardApplicationSkin::GRAPHLINE1COLOR, StandardApplicationSkin::GRAPHLINE2COLOR,
              StandardApplicationSkin::GRAPHLINE3COLOR, StandardApplicationSkin::GRAPHLINE4COLOR };
    StatsGraphRules::Lines lines;
    // A line needs both a series and a name, so the shorter list decides: three series with two
    // names give two lines.
    const int count = std::min(int(choice.series.size()), int(choice.lineNames.size()));
    for (int i = 0; i < count; ++i) {
        auto plots = std::make_shared<platform::JavaVector<GolfGraphPlot>>();
        // Without statistics the lines are still created, named and coloured, but hold no points.
        if (stats) {
            for (const GolfGraphPlot &plot : stats->getSeries(choice.series[std::size_t(i)]))
                plots->add(plot);
        }
        auto line = std::make_shared<GolfGraphLine>(plots, colors[i].rgba(), true, colors[i].rgba(),
            StandardApplicationSkin::GRAPHPLOTOUTERCOLOR.rgba());
        line->setName(choice.lineNames[i]);
        lines.append(line);
    }
    const QString title = player ? choice.titleFor(*player) : choice.title;
    const QSize size(600, 400);
    // The two dialogs take size and position in opposite order. Both get currentFile as it is now,
    // so a later setCurrentFile affects only dialogs built after it.
    if (graph == Graph::Round)
        return std::make_unique<RoundStatsGraph>(
            owner, lines, size, QPoint(atX, atY), title, choice.percentage, choice.yTitle, currentFile);
    return std::make_unique<HoleStatsGraph>(
        owner, lines, QPoint(atX, atY), size, title, choice.percentage, choice.yTitle, currentFile);
}

void StandardPlayerStats::showGraph(
    const StatsGraphChoice &choice, Graph graph, QWidget *owner, int atX, int atY)
{
    // The temporary owner lives until the end of this statement, so the dialog is destroyed once
    // exec returns, after the user has closed it.
    graphDialog(choice, graph, owner, atX, atY)->exec();
}

void StandardPlayerStats::copystats()
{
    for (StandardStatsPanel *table : { GrossStats, NetStats, StablefordStats })
        table->setStats(stats);
    for (StandardRoundStatsPanel *table : { GrossRoundStats, NetRoundStats, StablefordRoundStats })
        table->setStats(stats);
}

// Ignores the rectangle's width and height, in keeping with the fixed size set in jbInit.
void StandardPlayerStats::setBounds(const QRect &r)
{
    setGeometry(r.x(), r.y(), WIDTH, HEIGHT);
}

// Kinds other than NET and STABLEFORD fall through to the gross table; roundTable does the same.
StandardStatsPanel *StandardPlayerStats::holeTable(StatsTableRules::Kind kind) const
{
    return kind == StandardStatsPanel::NET
        ? NetStats
        : (kind == StandardStatsPanel::STABLEFORD ? StablefordStats : GrossStats);
}

StandardRoundStatsPanel *StandardPlayerStats::roundTable(StatsTableRules::Kind kind) const
{
    return kind == StandardStatsPanel::NET
        ? NetRoundStats
        : (kind == StandardStatsPanel::STABLEFORD ? StablefordRoundStats : GrossRoundStats);
}

} // namespace golf

#include "moc_StandardPlayerStats.cpp"
