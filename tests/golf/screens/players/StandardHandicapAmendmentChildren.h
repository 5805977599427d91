/*
 * Lets a test reach the newHandicap field of a StandardHandicapAmendment by returning the pointer
 * held in that member.
 */
#pragma once

#include "golf/screens/players/StandardHandicapAmendment.h"
#include "platform/Children.h"

// StandardHandicapAmendment's child widgets, for its tests.
template <> struct platform::Children<golf::StandardHandicapAmendment>
{
    static golf::StandardTextField *getNewHandicapField(const golf::StandardHandicapAmendment &s)
    {
        return s.newHandicap;
    }
};
