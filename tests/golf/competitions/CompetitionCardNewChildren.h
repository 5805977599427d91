/*
 * Lets tests reach the card panel and the action button of a `CompetitionCardNew` through
 * `platform::Children`.
 */
#pragma once

#include "golf/competitions/CompetitionCardNew.h"
#include "platform/Children.h"

template <> struct platform::Children<golf::CompetitionCardNew>
{
    static golf::StandardCard *cardPanel(golf::CompetitionCardNew &s) { return s.card; }
    static golf::StandardButton *addButton(golf::CompetitionCardNew &s) { return s.getActionButton(); }
};
