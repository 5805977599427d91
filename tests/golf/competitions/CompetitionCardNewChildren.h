#pragma once

#include "golf/competitions/CompetitionCardNew.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

template <> struct Children<CompetitionCardNew>
{
    static StandardCard *cardPanel(CompetitionCardNew &s) { return s.card; }
    static StandardButton *addButton(CompetitionCardNew &s) { return s.getActionButton(); }
};

} // namespace golf
