/*
 * Hands tests the standings and the selection panel of a const `CompetitionCurrentStanding`, the
 * first read from a field, the second through the object's own getter.
 */
#pragma once

#include "golf/competitions/CompetitionCurrentStanding.h"

// The children of CompetitionCurrentStanding that its tests reach.
template <> struct platform::Children<golf::CompetitionCurrentStanding>
{
    static golf::StandardStrokeplayCompetitionStandings *standings(const golf::CompetitionCurrentStanding &s)
    {
        return s.currentStandings;
    }
    static golf::StandardCompetitionListBoxPanel *getCompetitionSelectionPanel(
        const golf::CompetitionCurrentStanding &s)
    {
        return s.getCompetitionSelectionPanel();
    }
};
