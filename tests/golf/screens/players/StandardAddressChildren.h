#pragma once

#include "golf/screens/players/StandardAddress.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardAddress's child widgets, for its tests.
template <> struct Children<StandardAddress>
{
    static StandardTextField *getAddressPC(const StandardAddress &s) { return s.AddressPC; }
};

} // namespace golf
