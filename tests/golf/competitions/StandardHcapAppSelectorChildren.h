#pragma once

#include "golf/competitions/StandardHcapAppSelector.h"

namespace golf {

// The children of StandardHcapAppSelector that its tests reach.
template <> struct Children<StandardHcapAppSelector>
{
    static StandardRadioButton *jRadioButton2(const StandardHcapAppSelector &s) { return s.jRadioButton2; }
};

} // namespace golf
