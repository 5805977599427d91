/*
 * Hands tests the text fields of the basic competition panel, to type into or read back. The panel
 * itself comes from the Children of StandardCompetition, which is how the record dialogs' test
 * gets to the name field.
 */
#pragma once

#include "golf/competitions/StandardCompetitionBasic.h"

// The children of StandardCompetitionBasic that its tests reach.
template <> struct platform::Children<golf::StandardCompetitionBasic>
{
    static golf::StandardTextField *compName(const golf::StandardCompetitionBasic &s) { return s.compName; }
    static golf::StandardTextField *type(const golf::StandardCompetitionBasic &s) { return s.type; }
    static golf::StandardTextField *complete(const golf::StandardCompetitionBasic &s) { return s.complete; }
    static golf::StandardTextField *players(const golf::StandardCompetitionBasic &s) { return s.players; }
};
