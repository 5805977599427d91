/*
 * Hands tests the card panel of a CompetitionScoreCardChange by calling its own getter.
 */
#pragma once

#include "golf/competitions/CompetitionScoreCardChange.h"
#include "platform/Children.h"

template <> struct platform::Children<golf::CompetitionScoreCardChange>
{
    static golf::StandardCard *cardPanel(golf::CompetitionScoreCardChange &s) { return s.getCardPanel(); }
};
