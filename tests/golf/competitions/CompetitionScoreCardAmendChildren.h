#pragma once

#include "golf/competitions/CompetitionScoreCardAmend.h"

namespace golf {

// The children of CompetitionScoreCardAmend that its tests reach.
template <> struct Children<CompetitionScoreCardAmend>
{
    static StandardButton *amendButton(const CompetitionScoreCardAmend &s) { return s.getActionButton(); }
};

} // namespace golf
