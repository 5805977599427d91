#pragma once

#include "golf/competitions/CompetitionView.h"

namespace golf {

// The children of CompetitionView that its tests reach.
template <> struct Children<CompetitionView>
{
    static StandardCompetitionResultTable *resultTable(const CompetitionView &s) { return s.resultTable; }
};

} // namespace golf
