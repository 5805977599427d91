/*
 * Lets tests reach the check boxes and the rounds panel of the competition print options. The
 * overall box and the panel are read straight from fields, while the boxes of a round go through
 * the widget's own lookup and follow its numbering.
 */
#pragma once

#include "golf/print/options/StandardCompetitionPrintOptions.h"
#include "platform/Children.h"

// StandardCompetitionPrintOptions's child widgets, for its tests.
template <> struct platform::Children<golf::StandardCompetitionPrintOptions>
{
    static golf::StandardCheckBox *getOverallStandings(const golf::StandardCompetitionPrintOptions &s)
    {
        return s.overallStandings;
    }
    static golf::StandardPanel *getRoundsPanel(const golf::StandardCompetitionPrintOptions &s)
    {
        return s.roundsPanel;
    }
    static golf::StandardCheckBox *getRoundResult(const golf::StandardCompetitionPrintOptions &s, int i)
    {
        return s.getRoundResult(i);
    }
    static golf::StandardCheckBox *getRoundCards(const golf::StandardCompetitionPrintOptions &s, int i)
    {
        return s.getRoundCards(i);
    }
};
