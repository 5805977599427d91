#pragma once

#include "golf/ui/pictures/ImageTest.h"
#include "platform/Children.h"

// ImageTest's child widgets, for its tests.
template <> struct platform::Children<golf::ImageTest>
{
    static golf::ImageTabbedPaneUI *getTabLook(const golf::ImageTest &s) { return s.look; }
};
