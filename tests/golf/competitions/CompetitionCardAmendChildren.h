#pragma once

#include "golf/competitions/CompetitionCardAmend.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

template <> struct Children<CompetitionCardAmend>
{
    static StandardCard *cardPanel(CompetitionCardAmend &s) { return s.cardDisp; }
    static StandardButton *amendButton(CompetitionCardAmend &s) { return s.getActionButton(); }
};

} // namespace golf
