/*
 * Gives tests the "Add Practice Card" dialog's panel and buttons as borrowed pointers, to be used
 * only while the dialog that was passed in lives.
 */
#pragma once

#include "golf/screens/cards/PracticeCardNew.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/ui/widgets/StandardButton.h"

template <> struct platform::Children<golf::PracticeCardNew>
{
    static golf::StandardCard *cardPanel(golf::PracticeCardNew &s) { return s.cardPanel; }
    static golf::StandardButton *addButton(golf::PracticeCardNew &s) { return s.getActionButton(); }
    static golf::StandardButton *cancelButton(golf::PracticeCardNew &s) { return s.getCancelButton(); }
};
