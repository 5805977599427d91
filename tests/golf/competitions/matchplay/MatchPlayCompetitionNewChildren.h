#pragma once

#include "golf/competitions/matchplay/MatchPlayCompetitionNew.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

template <> struct Children<MatchPlayCompetitionNew>
{
    static StandardMatchPlayCompetition *editor(MatchPlayCompetitionNew &s) { return s.getEditor(); }
    static StandardButton *addButton(MatchPlayCompetitionNew &s) { return s.getActionButton(); }
};

} // namespace golf
