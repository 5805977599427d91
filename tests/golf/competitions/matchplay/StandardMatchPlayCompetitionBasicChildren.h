#pragma once

#include "golf/competitions/matchplay/StandardMatchPlayCompetitionBasic.h"

namespace golf {

// The children of StandardMatchPlayCompetitionBasic that its tests reach.
template <> struct Children<StandardMatchPlayCompetitionBasic>
{
    static StandardTextField *compName(const StandardMatchPlayCompetitionBasic &s) { return s.compName; }
    static StandardTextField *rounds(const StandardMatchPlayCompetitionBasic &s) { return s.rounds; }
    static StandardTextField *complete(const StandardMatchPlayCompetitionBasic &s) { return s.complete; }
};

} // namespace golf
