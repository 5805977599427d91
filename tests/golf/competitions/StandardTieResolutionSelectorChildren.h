#pragma once

#include "golf/competitions/StandardTieResolutionSelector.h"

namespace golf {

// The children of StandardTieResolutionSelector that its tests reach.
template <> struct Children<StandardTieResolutionSelector>
{
    static StandardRadioButton *jRadioButton1(const StandardTieResolutionSelector &s)
    {
        return s.jRadioButton1;
    }
    static StandardRadioButton *jRadioButton4(const StandardTieResolutionSelector &s)
    {
        return s.jRadioButton4;
    }
    static StandardRadioButton *jRadioButton5(const StandardTieResolutionSelector &s)
    {
        return s.jRadioButton5;
    }
    static StandardRadioButton *jRadioButton6(const StandardTieResolutionSelector &s)
    {
        return s.jRadioButton6;
    }
    static StandardRadioButton *jRadioButton7(const StandardTieResolutionSelector &s)
    {
        return s.jRadioButton7;
    }
    static StandardRadioButton *jRadioButton8(const StandardTieResolutionSelector &s)
    {
        return s.jRadioButton8;
    }
};

} // namespace golf
