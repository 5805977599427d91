/*
 * Lets tests reach six radio buttons of the tie resolution selector, so that they can be clicked
 * or their state read. The accessors keep the members' own names, and the numbers run 1, then 4 to
 * 8, so a number is not a position in a sequence.
 */
#pragma once

#include "golf/competitions/StandardTieResolutionSelector.h"

// The children of StandardTieResolutionSelector that its tests reach.
template <> struct platform::Children<golf::StandardTieResolutionSelector>
{
    static golf::StandardRadioButton *jRadioButton1(const golf::StandardTieResolutionSelector &s)
    {
        return s.jRadioButton1;
    }
    static golf::StandardRadioButton *jRadioButton4(const golf::StandardTieResolutionSelector &s)
    {
        return s.jRadioButton4;
    }
    static golf::StandardRadioButton *jRadioButton5(const golf::StandardTieResolutionSelector &s)
    {
        return s.jRadioButton5;
    }
    static golf::StandardRadioButton *jRadioButton6(const golf::StandardTieResolutionSelector &s)
    {
        return s.jRadioButton6;
    }
    static golf::StandardRadioButton *jRadioButton7(const golf::StandardTieResolutionSelector &s)
    {
        return s.jRadioButton7;
    }
    static golf::StandardRadioButton *jRadioButton8(const golf::StandardTieResolutionSelector &s)
    {
        return s.jRadioButton8;
    }
};
