#pragma once

#include "golf/competitions/matchplay/MatchPlayCompetitionAmend.h"

namespace golf {

// The children of MatchPlayCompetitionAmend that its tests reach.
template <> struct Children<MatchPlayCompetitionAmend>
{
    static StandardButton *resetButton(const MatchPlayCompetitionAmend &s) { return s.resetButton; }
};

} // namespace golf
