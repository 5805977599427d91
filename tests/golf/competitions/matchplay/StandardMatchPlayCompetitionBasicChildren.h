/*
 * Lets tests reach the text fields of a StandardMatchPlayCompetitionBasic through a specialisation
 * of platform::Children; each accessor returns the field's pointer, so what a test types or reads
 * there is the widget's real state.
 */
#pragma once

#include "golf/competitions/matchplay/StandardMatchPlayCompetitionBasic.h"

// The children of StandardMatchPlayCompetitionBasic that its tests reach.
template <> struct platform::Children<golf::StandardMatchPlayCompetitionBasic>
{
    static golf::StandardTextField *compName(const golf::StandardMatchPlayCompetitionBasic &s)
    {
        return s.compName;
    }
    static golf::StandardTextField *rounds(const golf::StandardMatchPlayCompetitionBasic &s)
    {
        return s.rounds;
    }
    static golf::StandardTextField *complete(const golf::StandardMatchPlayCompetitionBasic &s)
    {
        return s.complete;
    }
};
