#pragma once

#include "golf/competitions/StandardLeagueScoringSystemTable.h"

// The children of StandardLeagueScoringSystemTable that its tests reach.
template <> struct platform::Children<golf::StandardLeagueScoringSystemTable>
{
    static golf::StandardLeagueScoringSystemTable::MyTableModel *tableModel(
        const golf::StandardLeagueScoringSystemTable &s)
    {
        return s.tableModel;
    }
};
