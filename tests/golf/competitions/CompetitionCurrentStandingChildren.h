#pragma once

#include "golf/competitions/CompetitionCurrentStanding.h"

namespace golf {

// The children of CompetitionCurrentStanding that its tests reach.
template <> struct Children<CompetitionCurrentStanding>
{
    static StandardStrokeplayCompetitionStandings *standings(const CompetitionCurrentStanding &s)
    {
        return s.currentStandings;
    }
};

} // namespace golf
