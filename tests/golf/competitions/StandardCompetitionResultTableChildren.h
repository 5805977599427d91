#pragma once

#include "golf/competitions/StandardCompetitionResultTable.h"

namespace golf {

// The children of StandardCompetitionResultTable that its tests reach.
template <> struct Children<StandardCompetitionResultTable>
{
    static StandardTable *table(const StandardCompetitionResultTable &s) { return s.table; }
    static StandardSmallButton *overallComp(const StandardCompetitionResultTable &s) { return s.overallComp; }
    static StandardCompetitionBasic *overallPanel(const StandardCompetitionResultTable &s)
    {
        return s.overallPanel;
    }
    static StandardCompetitionRoundBasic *roundPanel(const StandardCompetitionResultTable &s)
    {
        return s.roundPanel;
    }
};

} // namespace golf
