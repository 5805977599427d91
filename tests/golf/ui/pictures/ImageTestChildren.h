#pragma once

#include "golf/ui/pictures/ImageTest.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// ImageTest's child widgets, for its tests.
template <> struct Children<ImageTest>
{
    static ImageTabbedPaneUI *getTabLook(const ImageTest &s) { return s.look; }
};

} // namespace golf
