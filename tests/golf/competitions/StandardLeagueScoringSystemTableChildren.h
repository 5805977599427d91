#pragma once

#include "golf/competitions/StandardLeagueScoringSystemTable.h"

namespace golf {

// The children of StandardLeagueScoringSystemTable that its tests reach.
template <> struct Children<StandardLeagueScoringSystemTable>
{
    static StandardLeagueScoringSystemTable::MyTableModel *tableModel(
        const StandardLeagueScoringSystemTable &s)
    {
        return s.tableModel;
    }
};

} // namespace golf
