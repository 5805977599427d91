#pragma once

#include "golf/competitions/CompetitionScoreCardDelete.h"

// The children of CompetitionScoreCardDelete that its tests reach.
template <> struct platform::Children<golf::CompetitionScoreCardDelete>
{
    static golf::StandardButton *deleteButton(const golf::CompetitionScoreCardDelete &s)
    {
        return s.getActionButton();
    }
};
