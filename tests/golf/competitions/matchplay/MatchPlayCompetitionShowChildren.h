/*
 * Gives tests the two parts of MatchPlayCompetitionShow, the basic details and the results, as
 * live pointers for checking what each one shows.
 */
#pragma once

#include "golf/competitions/matchplay/MatchPlayCompetitionShow.h"

// The children of MatchPlayCompetitionShow that its tests reach.
template <> struct platform::Children<golf::MatchPlayCompetitionShow>
{
    static golf::StandardMatchPlayCompetitionBasic *details(const golf::MatchPlayCompetitionShow &s)
    {
        return s.basic;
    }
    static golf::StandardMatchPlayResults *results(const golf::MatchPlayCompetitionShow &s)
    {
        return s.results;
    }
};
