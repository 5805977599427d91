#pragma once

#include "golf/screens/cards/CardDisplay.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// CardDisplay's child widgets, for its tests.
template <> struct Children<CardDisplay>
{
    static StandardCard *getCardPanel(const CardDisplay &s) { return s.cardPanel; }
};

} // namespace golf
