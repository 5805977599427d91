/*
 * Reaches the editor and the action button of MatchPlayCompetitionNew through its getters, which
 * is why the screen is taken by non-const reference.
 */
#pragma once

#include "golf/competitions/matchplay/MatchPlayCompetitionNew.h"
#include "platform/Children.h"

template <> struct platform::Children<golf::MatchPlayCompetitionNew>
{
    static golf::StandardMatchPlayCompetition *editor(golf::MatchPlayCompetitionNew &s)
    {
        return s.getEditor();
    }
    static golf::StandardButton *addButton(golf::MatchPlayCompetitionNew &s) { return s.getActionButton(); }
};
