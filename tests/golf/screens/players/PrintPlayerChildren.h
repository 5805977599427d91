#pragma once

#include "golf/screens/players/PrintPlayer.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// PrintPlayer's child widgets, for its tests.
template <> struct Children<PrintPlayer>
{
    static ScaledPrintPanel *getPlayerDetailsPanel(const PrintPlayer &s) { return s.detailsPanel; }
};

} // namespace golf
