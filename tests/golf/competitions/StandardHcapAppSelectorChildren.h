#pragma once

#include "golf/competitions/StandardHcapAppSelector.h"

// The children of StandardHcapAppSelector that its tests reach.
template <> struct platform::Children<golf::StandardHcapAppSelector>
{
    static golf::StandardRadioButton *jRadioButton2(const golf::StandardHcapAppSelector &s)
    {
        return s.jRadioButton2;
    }
};
