#pragma once

#include "golf/stats/StandardSmoothLinesLegend.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardSmoothLinesLegend's child widgets, for its tests.
template <> struct Children<StandardSmoothLinesLegend>
{
    static StandardCheckBox *getSmooth(const StandardSmoothLinesLegend &s) { return s.smooth; }
};

} // namespace golf
