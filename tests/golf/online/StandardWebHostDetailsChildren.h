#pragma once

#include "golf/online/StandardWebHostDetails.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardWebHostDetails's child widgets, for its tests.
template <> struct Children<StandardWebHostDetails>
{
    static StandardTextField *getAccount(const StandardWebHostDetails &s) { return s.account; }
    static StandardTextField *getHost(const StandardWebHostDetails &s) { return s.host; }
};

} // namespace golf
