#include "golf/stats/StandardPlayerStats.h"

#include "golf/stats/StandardRoundStatsPanel.h"
#include "golf/stats/StandardStatsPanel.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/pictures/ImageTest.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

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
    jbInit();
    copystats();
}

void StandardPlayerStats::jbInit()
{
    setFixedSize(WIDTH, HEIGHT);
    const QImage tab = StandardApplicationSkin::BANNERPLAYERIMAGE().toImage();
    tabbedPane = new ImageTest(tab, tab, StandardApplicationSkin::CALENDARBACKGROUND().toImage(), this);
    tabbedPane->setGeometry(0, 0, WIDTH, HEIGHT);
    const struct
    {
        int kind;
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
        kind.rounds = new StandardRoundStatsPanel(frame, kind.kind, 10, 10, x, y, kind.page);
        kind.rounds->move(5, 5);
        kind.holes = new StandardStatsPanel(frame, kind.kind, 10, 10, x, y, kind.page);
        kind.holes->move(5, 95);
        tabbedPane->addTab(kind.page, QString::fromLatin1(kind.title));
    }
}

void StandardPlayerStats::copystats()
{
    for (StandardStatsPanel *table : { GrossStats, NetStats, StablefordStats })
        table->setStats(stats);
    for (StandardRoundStatsPanel *table : { GrossRoundStats, NetRoundStats, StablefordRoundStats })
        table->setStats(stats);
}

void StandardPlayerStats::setBounds(const QRect &r)
{
    setGeometry(r.x(), r.y(), WIDTH, HEIGHT);
}

StandardStatsPanel *StandardPlayerStats::holeTable(int kind) const
{
    return kind == StandardStatsPanel::NET
        ? NetStats
        : (kind == StandardStatsPanel::STABLEFORD ? StablefordStats : GrossStats);
}

StandardRoundStatsPanel *StandardPlayerStats::roundTable(int kind) const
{
    return kind == StandardStatsPanel::NET
        ? NetRoundStats
        : (kind == StandardStatsPanel::STABLEFORD ? StablefordRoundStats : GrossRoundStats);
}

} // namespace golf
