#pragma once

#include "golf/screens/cards/CardDisplay.h"
#include "platform/Children.h"

// CardDisplay's child widgets, for its tests.
template <> struct platform::Children<golf::CardDisplay>
{
    static golf::StandardCard *getCardPanel(const golf::CardDisplay &s) { return s.cardPanel; }
};
