#pragma once

#include "golf/screens/cards/CardDisplay.h"
#include "platform/Children.h"

// The read-only card windows' child widgets, for their tests.
template <> struct platform::Children<golf::ReadOnlyCardDialog>
{
    static golf::StandardCard *getCardPanel(const golf::ReadOnlyCardDialog &s) { return s.cardPanel; }
};
