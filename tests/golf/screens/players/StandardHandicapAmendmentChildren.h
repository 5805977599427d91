#pragma once

#include "golf/screens/players/StandardHandicapAmendment.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardHandicapAmendment's child widgets, for its tests.
template <> struct Children<StandardHandicapAmendment>
{
    static StandardTextField *getNewHandicapField(const StandardHandicapAmendment &s)
    {
        return s.newHandicap;
    }
};

} // namespace golf
