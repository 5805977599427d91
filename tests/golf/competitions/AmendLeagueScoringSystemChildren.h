#pragma once

#include "golf/competitions/AmendLeagueScoringSystem.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

template <> struct Children<AmendLeagueScoringSystem>
{
    static StandardLeagueScoringSystem *panel(AmendLeagueScoringSystem &s) { return s.panel; }
    static StandardButton *okButton(AmendLeagueScoringSystem &s) { return s.getActionButton(); }
};

} // namespace golf
