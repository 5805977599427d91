/*
 * Gives tests direct access to the radio buttons of a StandardDrawCompetition by specialising
 * platform::Children; each accessor returns the pointer the widget holds, so a test works on the
 * live button.
 */
#pragma once

#include "golf/competitions/matchplay/StandardDrawCompetition.h"

// The children of StandardDrawCompetition that its tests reach.
template <> struct platform::Children<golf::StandardDrawCompetition>
{
    static golf::StandardRadioButton *roundByRound(const golf::StandardDrawCompetition &s)
    {
        return s.roundByRound;
    }
    static golf::StandardRadioButton *onceAtStart(const golf::StandardDrawCompetition &s)
    {
        return s.onceAtStart;
    }
    static golf::StandardRadioButton *dis(const golf::StandardDrawCompetition &s) { return s.dis; }
};
