#pragma once

#include "golf/competitions/matchplay/MatchPlayManualTie.h"

// The children of MatchPlayManualTie that its tests reach.
template <> struct platform::Children<golf::MatchPlayManualTie>
{
    static golf::StandardComboBox *player1(const golf::MatchPlayManualTie &s) { return s.player1; }
    static golf::StandardComboBox *player2(const golf::MatchPlayManualTie &s) { return s.player2; }
};
