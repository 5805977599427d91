#pragma once

#include "golf/model/GolfPlayer.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/stats/StatsTableRules.h"
#include "platform/Children.h"

#include <QWidget>

namespace golf {

class GolfStatsCardIndex;
class ScaledPrintPanel;
class StandardPlayer;
class StandardPlayerHandicap;
class StandardRoundStatsPanel;
class StandardStatsPanel;

// The printed page of one player: his details over his handicap details and
// his gross, net and stableford round tables on the left, the three hole
// tables down the right, all within the page's 644 x 930.
class PrintPlayer : public QWidget
{
    Q_OBJECT

public:
    // The player details are printed at this scale, so that they keep clear
    // of the hole tables beside them and the handicap details below.
    static constexpr double DetailsScale = 0.85;

    // The statistics over the player's cards in the file, or in the index
    // when one is given (built for the same file, for printing every player).
    PrintPlayer(const GolfPlayerPtr &player, const GolfFile &file, QWidget *parent = nullptr);
    PrintPlayer(const GolfPlayerPtr &player, const GolfFile &file, const GolfStatsCardIndex *index,
        QWidget *parent = nullptr);

private:
    friend struct platform::Children<PrintPlayer>;

    // By kind: GROSS, NET, STABLEFORD.
    StandardStatsPanel *holeTable(StatsTableRules::Kind kind) const;
    StandardRoundStatsPanel *roundTable(StatsTableRules::Kind kind) const;

    void jbInit(const GolfStatsCardIndex *index);

    GolfPlayerPtr player;
    const GolfFile *currentFile;
    StandardPlayer *dispPlayer;
    ScaledPrintPanel *detailsPanel = nullptr;
    StandardPlayerHandicap *playerHandicap = nullptr;
    StandardStatsPanel *playerGrossStats = nullptr;
    StandardStatsPanel *playerNetStats = nullptr;
    StandardStatsPanel *playerStablefordStats = nullptr;
    StandardRoundStatsPanel *playerGrossRoundStats = nullptr;
    StandardRoundStatsPanel *playerNetRoundStats = nullptr;
    StandardRoundStatsPanel *playerStablefordRoundStats = nullptr;
};

} // namespace golf
