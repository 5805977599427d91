/*
 * Gives tests the result table and the parts around it. The two panels are returned whole, and
 * their fields are then read through the Children of the panel's own class.
 */
#pragma once

#include "golf/competitions/StandardCompetitionResultTable.h"

// The children of StandardCompetitionResultTable that its tests reach.
template <> struct platform::Children<golf::StandardCompetitionResultTable>
{
    static golf::StandardTable *table(const golf::StandardCompetitionResultTable &s) { return s.table; }
    static golf::StandardSmallButton *overallComp(const golf::StandardCompetitionResultTable &s)
    {
        return s.overallComp;
    }
    // The same panel class as in the competition editor, so one set of field accessors serves both
    // places.
    static golf::StandardCompetitionBasic *overallPanel(const golf::StandardCompetitionResultTable &s)
    {
        return s.overallPanel;
    }
    static golf::StandardCompetitionRoundBasic *roundPanel(const golf::StandardCompetitionResultTable &s)
    {
        return s.roundPanel;
    }
};
