#pragma once

#include "golf/stats/StandardDatesLegend.h"
#include "platform/Children.h"

// StandardDatesLegend's child widgets, for its tests.
template <> struct platform::Children<golf::StandardDatesLegend>
{
    static golf::StandardComboBox *getDatesShow(const golf::StandardDatesLegend &s) { return s.datesShow; }
};
