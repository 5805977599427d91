/*
 * Hands tests the scoring system panel and the OK button of an AmendLeagueScoringSystem without a
 * search through its child widgets.
 */
#pragma once

#include "golf/competitions/AmendLeagueScoringSystem.h"
#include "platform/Children.h"

template <> struct platform::Children<golf::AmendLeagueScoringSystem>
{
    static golf::StandardLeagueScoringSystem *panel(golf::AmendLeagueScoringSystem &s) { return s.panel; }
    static golf::StandardButton *okButton(golf::AmendLeagueScoringSystem &s) { return s.getActionButton(); }
};
