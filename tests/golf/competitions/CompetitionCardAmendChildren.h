/*
 * Lets tests reach the card panel and the action button of a `CompetitionCardAmend` through one
 * `platform::Children` specialisation.
 */
#pragma once

#include "golf/competitions/CompetitionCardAmend.h"
#include "platform/Children.h"

template <> struct platform::Children<golf::CompetitionCardAmend>
{
    static golf::StandardCard *cardPanel(golf::CompetitionCardAmend &s) { return s.cardDisp; }
    static golf::StandardButton *amendButton(golf::CompetitionCardAmend &s) { return s.getActionButton(); }
};
