/*
 * Hands tests the card panel and round list of the add dialog from its fields, and the add button
 * through getActionButton().
 */
#pragma once

#include "golf/competitions/CompetitionScoreCardNew.h"
#include "platform/Children.h"

template <> struct platform::Children<golf::CompetitionScoreCardNew>
{
    static golf::StandardCard *cardPanel(golf::CompetitionScoreCardNew &s) { return s.CardDetails; }
    static golf::StandardRoundListBox *roundBox(golf::CompetitionScoreCardNew &s) { return s.round; }
    static golf::StandardButton *addButton(golf::CompetitionScoreCardNew &s) { return s.getActionButton(); }
};
