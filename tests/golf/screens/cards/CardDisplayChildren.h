#pragma once

#include "golf/screens/cards/CardDisplay.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// The read-only card windows' child widgets, for their tests.
template <> struct Children<ReadOnlyCardDialog>
{
    static StandardCard *getCardPanel(const ReadOnlyCardDialog &s) { return s.cardPanel; }
};

} // namespace golf
