/*
 * Hands tests the widgets of a PrintPlayer. The panel, player and handicap come straight from
 * members, while the two table lookups pass their kind on to the screen's own methods, so which
 * table answers a kind is decided there and not here.
 */
#pragma once

#include "golf/screens/players/PrintPlayer.h"
#include "platform/Children.h"

// PrintPlayer's child widgets, for its tests.
template <> struct platform::Children<golf::PrintPlayer>
{
    static golf::ScaledPrintPanel *getPlayerDetailsPanel(const golf::PrintPlayer &s)
    {
        return s.detailsPanel;
    }
    static golf::StandardPlayer *getPlayerDetails(const golf::PrintPlayer &s) { return s.dispPlayer; }
    static golf::StandardPlayerHandicap *getHandicap(const golf::PrintPlayer &s) { return s.playerHandicap; }
    static golf::StandardStatsPanel *holeTable(const golf::PrintPlayer &s, golf::StatsTableRules::Kind kind)
    {
        return s.holeTable(kind);
    }
    static golf::StandardRoundStatsPanel *roundTable(
        const golf::PrintPlayer &s, golf::StatsTableRules::Kind kind)
    {
        return s.roundTable(kind);
    }
};
