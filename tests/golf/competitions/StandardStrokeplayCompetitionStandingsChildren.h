/*
 * Lets tests reach the tree, the results table and the six small buttons of the strokeplay
 * standings. The accessors take the screen by const reference yet return non-const pointers, so a
 * test can click or select through them. The specialisation has to be seen before the first use of
 * Children for this type, so a test includes this header first.
 */
#pragma once

#include "golf/competitions/StandardStrokeplayCompetitionStandings.h"

// The children of StandardStrokeplayCompetitionStandings that its tests reach.
template <> struct platform::Children<golf::StandardStrokeplayCompetitionStandings>
{
    static golf::StandardTree *tree(const golf::StandardStrokeplayCompetitionStandings &s) { return s.tree; }
    // The standings are shown in the member called jTable1; tests use this clearer name for it.
    static golf::StandardCompetitionResultTable *standings(
        const golf::StandardStrokeplayCompetitionStandings &s)
    {
        return s.jTable1;
    }
    static golf::StandardSmallButton *add(const golf::StandardStrokeplayCompetitionStandings &s)
    {
        return s.add;
    }
    static golf::StandardSmallButton *amend(const golf::StandardStrokeplayCompetitionStandings &s)
    {
        return s.amend;
    }
    static golf::StandardSmallButton *remove(const golf::StandardStrokeplayCompetitionStandings &s)
    {
        return s.remove;
    }
    static golf::StandardSmallButton *completeRound(const golf::StandardStrokeplayCompetitionStandings &s)
    {
        return s.CompleteRound;
    }
    static golf::StandardSmallButton *completeCompetition(
        const golf::StandardStrokeplayCompetitionStandings &s)
    {
        return s.CompleteCompetition;
    }
    static golf::StandardSmallButton *reopenCompetition(const golf::StandardStrokeplayCompetitionStandings &s)
    {
        return s.reopenCompetition;
    }
};
