#pragma once

#include "golf/stats/StandardRoundStatsPanel.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardRoundStatsPanel's child widgets, for its tests.
template <> struct Children<StandardRoundStatsPanel>
{
    static StandardSmallButton *getAverageButRounds(const StandardRoundStatsPanel &s)
    {
        return s.AverageButRounds;
    }
};

} // namespace golf
