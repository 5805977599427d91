#pragma once

#include "golf/ui/widgets/Children.h"
#include "golf/window/MainAppWindow.h"

namespace golf {

// MainAppWindow's child widgets, for its tests.
template <> struct Children<MainAppWindow>
{
    static StandardTree *getMainTree(const MainAppWindow &s) { return s.MainTree; }
};

} // namespace golf
