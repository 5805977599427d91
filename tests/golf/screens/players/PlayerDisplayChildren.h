/*
 * Gives tests the three parts of the player display, the statistics panel among them, which is
 * held in the member jPanel1.
 */
#pragma once

#include "golf/screens/players/PlayerDisplay.h"
#include "platform/Children.h"

// PlayerDisplay's child widgets, for its tests.
template <> struct platform::Children<golf::PlayerDisplay>
{
    static golf::StandardPlayer *getPlayerDetails(const golf::PlayerDisplay &s) { return s.playerDetails; }
    static golf::StandardPlayerHandicap *getHandicap(const golf::PlayerDisplay &s) { return s.handicap; }
    static golf::StandardPlayerStats *getStats(const golf::PlayerDisplay &s) { return s.jPanel1; }
};
