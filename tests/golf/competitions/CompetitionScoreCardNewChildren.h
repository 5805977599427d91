#pragma once

#include "golf/competitions/CompetitionScoreCardNew.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

template <> struct Children<CompetitionScoreCardNew>
{
    static StandardCard *cardPanel(CompetitionScoreCardNew &s) { return s.CardDetails; }
    static StandardRoundListBox *roundBox(CompetitionScoreCardNew &s) { return s.round; }
    static StandardButton *addButton(CompetitionScoreCardNew &s) { return s.getActionButton(); }
};

} // namespace golf
