#pragma once

#include "golf/stats/StandardSmoothLinesLegend.h"
#include "platform/Children.h"

// StandardSmoothLinesLegend's child widgets, for its tests.
template <> struct platform::Children<golf::StandardSmoothLinesLegend>
{
    static golf::StandardCheckBox *getSmooth(const golf::StandardSmoothLinesLegend &s) { return s.smooth; }
};
