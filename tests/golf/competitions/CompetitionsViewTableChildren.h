#pragma once

#include "golf/competitions/CompetitionsViewTable.h"

namespace golf {

// The children of CompetitionsViewTable that its tests reach.
template <> struct Children<CompetitionsViewTable>
{
    static StandardTable *table(const CompetitionsViewTable &s) { return s.table; }
};

} // namespace golf
