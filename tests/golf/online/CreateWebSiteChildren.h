#pragma once

#include "golf/online/CreateWebSite.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// CreateWebSite's child widgets, for its tests.
template <> struct Children<CreateWebSite>
{
    static StandardButton *getCancel(const CreateWebSite &s) { return s.Cancel; }
};

} // namespace golf
