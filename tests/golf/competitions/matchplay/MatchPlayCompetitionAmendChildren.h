#pragma once

#include "golf/competitions/matchplay/MatchPlayCompetitionAmend.h"

// The children of MatchPlayCompetitionAmend that its tests reach.
template <> struct platform::Children<golf::MatchPlayCompetitionAmend>
{
    static golf::StandardButton *resetButton(const golf::MatchPlayCompetitionAmend &s)
    {
        return s.resetButton;
    }
};
