#pragma once

#include "golf/window/LocationAmend.h"
#include "platform/Children.h"

// LocationAmend's child widgets, for its tests.
template <> struct platform::Children<golf::LocationAmend>
{
    static golf::StandardComboBox *getCountryBox(const golf::LocationAmend &s) { return s.country; }
};
