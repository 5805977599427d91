/*
 * Gives a test the amendment panel inside the dialog, as a pointer to the dialog's own widget, not
 * a copy.
 */
#pragma once

#include "golf/screens/players/HandicapAmendmentDialog.h"
#include "platform/Children.h"

// HandicapAmendmentDialog's child widgets, for its tests.
template <> struct platform::Children<golf::HandicapAmendmentDialog>
{
    static golf::StandardHandicapAmendment *getHandicapAmendment(const golf::HandicapAmendmentDialog &s)
    {
        return s.handicapAmendment;
    }
};
