/*
 * Gives tests the inner editor and the action and cancel buttons of a CompetitionNew by forwarding
 * to its own getters.
 */
#pragma once

#include "golf/competitions/CompetitionNew.h"
#include "platform/Children.h"

template <> struct platform::Children<golf::CompetitionNew>
{
    static golf::StandardCompetition *editor(golf::CompetitionNew &s) { return s.getEditor(); }
    static golf::StandardButton *addButton(golf::CompetitionNew &s) { return s.getActionButton(); }
    static golf::StandardButton *cancelButton(golf::CompetitionNew &s) { return s.getCancelButton(); }
};
