#pragma once

#include "golf/stats/StandardStatsPanel.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardStatsPanel's child widgets, for its tests.
template <> struct Children<StandardStatsPanel>
{
    static StandardPanel *getInnerPanel(const StandardStatsPanel &s) { return s.innerPanel; }
};

} // namespace golf
