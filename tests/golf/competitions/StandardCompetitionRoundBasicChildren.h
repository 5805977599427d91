#pragma once

#include "golf/competitions/StandardCompetitionRoundBasic.h"

namespace golf {

// The children of StandardCompetitionRoundBasic that its tests reach.
template <> struct Children<StandardCompetitionRoundBasic>
{
    static StandardTextField *compName(const StandardCompetitionRoundBasic &s) { return s.compName; }
    static StandardTextField *venue(const StandardCompetitionRoundBasic &s) { return s.venue; }
    static StandardTextField *type(const StandardCompetitionRoundBasic &s) { return s.type; }
    static StandardTextField *round(const StandardCompetitionRoundBasic &s) { return s.round; }
    static StandardTextField *holes(const StandardCompetitionRoundBasic &s) { return s.holes; }
    static StandardTextField *complete(const StandardCompetitionRoundBasic &s) { return s.complete; }
};

} // namespace golf
