#pragma once

#include "golf/stats/StandardDatesLegend.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardDatesLegend's child widgets, for its tests.
template <> struct Children<StandardDatesLegend>
{
    static StandardComboBox *getDatesShow(const StandardDatesLegend &s) { return s.datesShow; }
};

} // namespace golf
