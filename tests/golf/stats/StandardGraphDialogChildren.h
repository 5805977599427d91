#pragma once

#include "golf/stats/StandardGraphDialog.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardGraphDialog's child widgets, for its tests.
template <> struct Children<StandardGraphDialog>
{
    static StandardFramePanel *getFramePanel(const StandardGraphDialog &s) { return s.framePanel; }
    static StandardStatsGraph *getStatsPanel(const StandardGraphDialog &s) { return s.statsPanel; }
};

} // namespace golf
