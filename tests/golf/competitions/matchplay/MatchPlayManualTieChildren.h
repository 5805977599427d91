#pragma once

#include "golf/competitions/matchplay/MatchPlayManualTie.h"

namespace golf {

// The children of MatchPlayManualTie that its tests reach.
template <> struct Children<MatchPlayManualTie>
{
    static StandardComboBox *player1(const MatchPlayManualTie &s) { return s.player1; }
    static StandardComboBox *player2(const MatchPlayManualTie &s) { return s.player2; }
};

} // namespace golf
