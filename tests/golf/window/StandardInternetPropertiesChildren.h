#pragma once

#include "golf/ui/widgets/Children.h"
#include "golf/window/StandardInternetProperties.h"

namespace golf {

// StandardInternetProperties's child widgets, for its tests.
template <> struct Children<StandardInternetProperties>
{
    static StandardCheckBox *getInternetConnected(const StandardInternetProperties &s)
    {
        return s.internetConnected;
    }
    static StandardCheckBox *getUseDatabase(const StandardInternetProperties &s) { return s.useDatabase; }
};

} // namespace golf
