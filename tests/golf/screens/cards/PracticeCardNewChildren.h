#pragma once

#include "golf/screens/cards/PracticeCardNew.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/ui/widgets/StandardButton.h"

template <> struct golf::Children<golf::PracticeCardNew>
{
    static StandardCard *cardPanel(PracticeCardNew &s) { return s.cardPanel; }
    static StandardButton *addButton(PracticeCardNew &s) { return s.getActionButton(); }
    static StandardButton *cancelButton(PracticeCardNew &s) { return s.getCancelButton(); }
};
