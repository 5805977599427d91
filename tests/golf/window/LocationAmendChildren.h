#pragma once

#include "golf/window/LocationAmend.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// LocationAmend's child widgets, for its tests.
template <> struct Children<LocationAmend>
{
    static StandardComboBox *getCountryBox(const LocationAmend &s) { return s.country; }
};

} // namespace golf
