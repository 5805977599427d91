/*
 * Looks up a StandardCardLegend's widgets by index, labels through the legend's own label() and
 * number fields straight from its cells.
 */
#pragma once

#include "golf/screens/courses/StandardCardLegend.h"
#include "platform/Children.h"

// StandardCardLegend's child widgets, for its tests.
template <> struct platform::Children<golf::StandardCardLegend>
{
    static QLabel *label(const golf::StandardCardLegend &s, int i) { return s.label(i); }
    static golf::StandardCardNumberTextfield *cell(const golf::StandardCardLegend &s, int i)
    {
        // The cast turns -1 into the largest std::size_t, which at() then bounds-checks.
        return s.cells.at(std::size_t(i));
    }
};
