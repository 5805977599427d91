#pragma once

#include "golf/competitions/StandardCompetitionBasic.h"

namespace golf {

// The children of StandardCompetitionBasic that its tests reach.
template <> struct Children<StandardCompetitionBasic>
{
    static StandardTextField *compName(const StandardCompetitionBasic &s) { return s.compName; }
    static StandardTextField *type(const StandardCompetitionBasic &s) { return s.type; }
    static StandardTextField *complete(const StandardCompetitionBasic &s) { return s.complete; }
    static StandardTextField *players(const StandardCompetitionBasic &s) { return s.players; }
};

} // namespace golf
