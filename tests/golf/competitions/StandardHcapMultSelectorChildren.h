#pragma once

#include "golf/competitions/StandardHcapMultSelector.h"

namespace golf {

// The children of StandardHcapMultSelector that its tests reach.
template <> struct Children<StandardHcapMultSelector>
{
    static StandardRadioButton *jRadioButton1(const StandardHcapMultSelector &s) { return s.jRadioButton1; }
    static StandardRadioButton *jRadioButton2(const StandardHcapMultSelector &s) { return s.jRadioButton2; }
    static StandardRadioButton *jRadioButton3(const StandardHcapMultSelector &s) { return s.jRadioButton3; }
    static StandardRadioButton *jRadioButton4(const StandardHcapMultSelector &s) { return s.jRadioButton4; }
    static StandardTextField *multiplierField(const StandardHcapMultSelector &s) { return s.Multiplier; }
};

} // namespace golf
