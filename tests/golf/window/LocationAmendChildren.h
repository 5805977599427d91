#pragma once

#include "golf/ui/widgets/Children.h"
#include "golf/window/LocationAmend.h"

namespace golf {

// LocationAmend's child widgets, for its tests.
template <> struct Children<LocationAmend>
{
    static StandardComboBox *getCountryBox(const LocationAmend &s) { return s.country; }
};

} // namespace golf
