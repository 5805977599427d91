#pragma once

#include "golf/ui/widgets/Children.h"
#include "golf/window/About.h"

namespace golf {

// About's child widgets, for its tests.
template <> struct Children<About>
{
    static StandardTextField *getInternetField(const About &s) { return s.internet; }
    static StandardTextField *getLanguageField(const About &s) { return s.language; }
};

} // namespace golf
