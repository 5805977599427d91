#pragma once

#include "golf/competitions/matchplay/StandardDrawCompetition.h"

namespace golf {

// The children of StandardDrawCompetition that its tests reach.
template <> struct Children<StandardDrawCompetition>
{
    static StandardRadioButton *roundByRound(const StandardDrawCompetition &s) { return s.roundByRound; }
    static StandardRadioButton *onceAtStart(const StandardDrawCompetition &s) { return s.onceAtStart; }
    static StandardRadioButton *dis(const StandardDrawCompetition &s) { return s.dis; }
};

} // namespace golf
