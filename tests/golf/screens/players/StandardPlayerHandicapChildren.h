/*
 * Reads two widget pointers, graph and HcapCurr, straight out of a StandardPlayerHandicap, which
 * is taken by const reference and so not reassigned here.
 */
#pragma once

#include "golf/screens/players/StandardPlayerHandicap.h"
#include "platform/Children.h"

// StandardPlayerHandicap's child widgets, for its tests.
template <> struct platform::Children<golf::StandardPlayerHandicap>
{
    static golf::StandardSmallButton *getGraphButton(const golf::StandardPlayerHandicap &s)
    {
        return s.graph;
    }
    static golf::StandardTextField *getHcapCurr(const golf::StandardPlayerHandicap &s) { return s.HcapCurr; }
};
