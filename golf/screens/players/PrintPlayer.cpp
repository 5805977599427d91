/*
 * Lays out one player's printed page at fixed positions and fills it. The constructors end in
 * jbInit, which works out the statistics once, creates and places the panels, and then hands the
 * same statistics object to the hole tables and the round tables. The player's details take a
 * separate path: their panel is filled first and then wrapped in a scaling panel. holeTable and
 * roundTable pick a table by kind afterwards.
 */
#include "golf/screens/players/PrintPlayer.h"

#include "golf/print/PrintPageFrame.h"
#include "golf/print/ScaledPrintPanel.h"
#include "golf/screens/players/StandardPlayer.h"
#include "golf/screens/players/StandardPlayerHandicap.h"
#include "golf/stats/GolfPlayerStats.h"
#include "golf/stats/StandardRoundStatsPanel.h"
#include "golf/stats/StandardStatsPanel.h"

namespace golf {

// Passes no index, so jbInit takes the statistics from the file itself.
PrintPlayer::PrintPlayer(const GolfPlayerPtr &player, const GolfFile &file, QWidget *parent)
    : PrintPlayer(player, file, nullptr, parent)
{
}

// The page keeps a plain pointer to the file and does not own it. The details panel starts without
// a parent, unlike the tables, because jbInit puts it inside the scaling panel.
PrintPlayer::PrintPlayer(
    const GolfPlayerPtr &player, const GolfFile &file, const GolfStatsCardIndex *index, QWidget *parent)
    : QWidget(parent)
    , player(player)
    , currentFile(&file)
    , dispPlayer(new StandardPlayer(StandardPlayer::Mode::Print, nullptr))
{
    jbInit(index);
}

void PrintPlayer::jbInit(const GolfStatsCardIndex *index)
{
    // Shared ownership lets the six tables read one result instead of each working out its own.
    const auto stats = index ? std::make_shared<const GolfPlayerStats>(player, *index)
                             : std::make_shared<const GolfPlayerStats>(player, *currentFile);
    playerHandicap = new StandardPlayerHandicap(player, *currentFile, this);
    playerGrossStats = new StandardStatsPanel(StandardStatsPanel::GROSS, this);
    playerNetStats = new StandardStatsPanel(StandardStatsPanel::NET, this);
    playerStablefordStats = new StandardStatsPanel(StandardStatsPanel::STABLEFORD, this);
    // The hole tables start 310 apart, so the third, at 620, has until 930 to the foot of the
    // page.
    playerGrossStats->move(263, 0);
    playerNetStats->move(263, 310);
    playerStablefordStats->move(263, 620);
    playerGrossRoundStats = new StandardRoundStatsPanel(StandardStatsPanel::GROSS, this);
    playerNetRoundStats = new StandardRoundStatsPanel(StandardStatsPanel::NET, this);
    playerStablefordRoundStats = new StandardRoundStatsPanel(StandardStatsPanel::STABLEFORD, this);
    // The round tables follow each other every 85 down the left: 441, 526, 611.
    playerGrossRoundStats->move(0, 441);
    playerNetRoundStats->move(0, 526);
    playerStablefordRoundStats->move(0, 611);

    resize(PrintPageFrame::MAINWIDTH, PrintPageFrame::MAINHEIGHT);
    dispPlayer->setBounds(0, 0);
    playerHandicap->move(0, 351);
    dispPlayer->changePlayer(*player);
    // The details panel, 293 x 391 as built, would run under the hole
    // tables at 263 and the handicap details at 351.
    detailsPanel = new ScaledPrintPanel(dispPlayer, DetailsScale, this);
    // At 0.85 the 293 x 391 panel comes to about 249 x 332, which ends short of both 263 and 351.
    detailsPanel->move(0, 0);
    for (StandardStatsPanel *table : { playerGrossStats, playerNetStats, playerStablefordStats })
        table->setStats(stats);
    for (StandardRoundStatsPanel *table :
        { playerGrossRoundStats, playerNetRoundStats, playerStablefordRoundStats })
        table->setStats(stats);
}

StandardStatsPanel *PrintPlayer::holeTable(StatsTableRules::Kind kind) const
{
    // A kind that is neither NET nor STABLEFORD falls through to the gross table; roundTable does
    // the same.
    return kind == StandardStatsPanel::NET
        ? playerNetStats
        : (kind == StandardStatsPanel::STABLEFORD ? playerStablefordStats : playerGrossStats);
}

StandardRoundStatsPanel *PrintPlayer::roundTable(StatsTableRules::Kind kind) const
{
    return kind == StandardStatsPanel::NET
        ? playerNetRoundStats
        : (kind == StandardStatsPanel::STABLEFORD ? playerStablefordRoundStats : playerGrossRoundStats);
}

} // namespace golf

#include "moc_PrintPlayer.cpp"
