#pragma once

#include "golf/screens/cards/StandardCard.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardCard's child widgets, for its tests.
template <> struct Children<StandardCard>
{
    static CardFocusTraversalPolicy *getFocusPolicy(const StandardCard &s) { return s.focusPolicy; }
};

} // namespace golf
