#pragma once

#include "golf/print/options/StandardCompetitionPrintOptions.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardCompetitionPrintOptions's child widgets, for its tests.
template <> struct Children<StandardCompetitionPrintOptions>
{
    static StandardCheckBox *getOverallStandings(const StandardCompetitionPrintOptions &s)
    {
        return s.overallStandings;
    }
    static StandardPanel *getRoundsPanel(const StandardCompetitionPrintOptions &s) { return s.roundsPanel; }
};

} // namespace golf
