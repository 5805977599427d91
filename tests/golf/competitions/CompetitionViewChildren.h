#pragma once

#include "golf/competitions/CompetitionView.h"

// The children of CompetitionView that its tests reach.
template <> struct platform::Children<golf::CompetitionView>
{
    static golf::StandardCompetitionResultTable *resultTable(const golf::CompetitionView &s)
    {
        return s.resultTable;
    }
};
