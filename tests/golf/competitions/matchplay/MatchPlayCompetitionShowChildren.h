#pragma once

#include "golf/competitions/matchplay/MatchPlayCompetitionShow.h"

namespace golf {

// The children of MatchPlayCompetitionShow that its tests reach.
template <> struct Children<MatchPlayCompetitionShow>
{
    static StandardMatchPlayCompetitionBasic *details(const MatchPlayCompetitionShow &s) { return s.basic; }
    static StandardMatchPlayResults *results(const MatchPlayCompetitionShow &s) { return s.results; }
};

} // namespace golf
