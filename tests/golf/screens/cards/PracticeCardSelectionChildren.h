#pragma once

#include "golf/screens/cards/PracticeCardSelection.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/ui/widgets/StandardButton.h"

// The amend and delete practice card dialogs' children.
template <> struct golf::Children<golf::PracticeCardSelection>
{
    static StandardCard *cardPanel(PracticeCardSelection &s) { return s.cardDetails; }
    static StandardPlayerListBox *playerSelection(PracticeCardSelection &s) { return s.PlayerSelection; }
    static StandardCardListBox *cardSelection(PracticeCardSelection &s) { return s.cardSelection; }
    static StandardButton *commitButton(PracticeCardSelection &s) { return s.getActionButton(); }
};
