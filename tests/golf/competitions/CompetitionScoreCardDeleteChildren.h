#pragma once

#include "golf/competitions/CompetitionScoreCardDelete.h"

namespace golf {

// The children of CompetitionScoreCardDelete that its tests reach.
template <> struct Children<CompetitionScoreCardDelete>
{
    static StandardButton *deleteButton(const CompetitionScoreCardDelete &s) { return s.getActionButton(); }
};

} // namespace golf
