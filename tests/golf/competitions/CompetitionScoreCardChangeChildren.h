#pragma once

#include "golf/competitions/CompetitionScoreCardChange.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

template <> struct Children<CompetitionScoreCardChange>
{
    static StandardCard *cardPanel(CompetitionScoreCardChange &s) { return s.getCardPanel(); }
};

} // namespace golf
