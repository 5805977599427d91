#pragma once

#include "golf/competitions/CompetitionScoreCardAmend.h"

// The children of CompetitionScoreCardAmend that its tests reach.
template <> struct platform::Children<golf::CompetitionScoreCardAmend>
{
    static golf::StandardButton *amendButton(const golf::CompetitionScoreCardAmend &s)
    {
        return s.getActionButton();
    }
};
