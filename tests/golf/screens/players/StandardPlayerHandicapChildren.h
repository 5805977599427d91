#pragma once

#include "golf/screens/players/StandardPlayerHandicap.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardPlayerHandicap's child widgets, for its tests.
template <> struct Children<StandardPlayerHandicap>
{
    static StandardSmallButton *getGraphButton(const StandardPlayerHandicap &s) { return s.graph; }
    static StandardTextField *getHcapCurr(const StandardPlayerHandicap &s) { return s.HcapCurr; }
};

} // namespace golf
