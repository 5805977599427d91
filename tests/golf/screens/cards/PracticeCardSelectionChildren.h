/*
 * Opens the panel, both list boxes and the action button of the practice card selection dialogs to
 * tests. The functions take the base class, so a PracticeCardAmend can be passed directly.
 */
#pragma once

#include "golf/screens/cards/PracticeCardSelection.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/ui/widgets/StandardButton.h"

// The amend and delete practice card dialogs' children.
template <> struct platform::Children<golf::PracticeCardSelection>
{
    static golf::StandardCard *cardPanel(golf::PracticeCardSelection &s) { return s.cardDetails; }
    static golf::StandardPlayerListBox *playerSelection(golf::PracticeCardSelection &s)
    {
        return s.PlayerSelection;
    }
    static golf::StandardCardListBox *cardSelection(golf::PracticeCardSelection &s)
    {
        return s.cardSelection;
    }
    // The button that carries out the dialog's own task.
    static golf::StandardButton *commitButton(golf::PracticeCardSelection &s) { return s.getActionButton(); }
};
