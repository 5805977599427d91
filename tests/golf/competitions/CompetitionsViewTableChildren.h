#pragma once

#include "golf/competitions/CompetitionsViewTable.h"

// The children of CompetitionsViewTable that its tests reach.
template <> struct platform::Children<golf::CompetitionsViewTable>
{
    static golf::StandardTable *table(const golf::CompetitionsViewTable &s) { return s.table; }
};
