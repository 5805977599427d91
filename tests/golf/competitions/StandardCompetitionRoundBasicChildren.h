/*
 * Lets tests read the text fields that describe one round of a competition. The result table's
 * roundPanel supplies the panel to pass in. The panel is taken as const, yet the fields come back
 * as plain pointers, so a test can also act on them.
 */
#pragma once

#include "golf/competitions/StandardCompetitionRoundBasic.h"

// The children of StandardCompetitionRoundBasic that its tests reach.
template <> struct platform::Children<golf::StandardCompetitionRoundBasic>
{
    static golf::StandardTextField *compName(const golf::StandardCompetitionRoundBasic &s)
    {
        return s.compName;
    }
    static golf::StandardTextField *venue(const golf::StandardCompetitionRoundBasic &s) { return s.venue; }
    static golf::StandardTextField *type(const golf::StandardCompetitionRoundBasic &s) { return s.type; }
    static golf::StandardTextField *round(const golf::StandardCompetitionRoundBasic &s) { return s.round; }
    static golf::StandardTextField *holes(const golf::StandardCompetitionRoundBasic &s) { return s.holes; }
    static golf::StandardTextField *complete(const golf::StandardCompetitionRoundBasic &s)
    {
        return s.complete;
    }
};
