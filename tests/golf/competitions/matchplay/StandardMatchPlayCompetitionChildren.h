/*
 * Hands tests the panels that make up a StandardMatchPlayCompetition. Some of these have a
 * platform::Children specialisation of their own, so a test can go down step by step, from the
 * competition to its basic or draw panel and on to a single field or button.
 */
#pragma once

#include "golf/competitions/matchplay/StandardMatchPlayCompetition.h"

// The children of StandardMatchPlayCompetition that its tests reach.
template <> struct platform::Children<golf::StandardMatchPlayCompetition>
{
    static golf::StandardMatchPlayCompetitionBasic *basicCompetition(
        const golf::StandardMatchPlayCompetition &s)
    {
        return s.basicCompetition;
    }
    // Despite the name, this is the panel with the draw choices, not a tie.
    static golf::StandardDrawCompetition *allowTie(const golf::StandardMatchPlayCompetition &s)
    {
        return s.allowTie;
    }
    static golf::StandardCompetitors *competitors(const golf::StandardMatchPlayCompetition &s)
    {
        return s.competitors;
    }
    static golf::StandardHcapMultSelector *handicap(const golf::StandardMatchPlayCompetition &s)
    {
        return s.Handicap;
    }
    static golf::StandardEditablePicture *photoPanel(const golf::StandardMatchPlayCompetition &s)
    {
        return s.photoPanel;
    }
};
