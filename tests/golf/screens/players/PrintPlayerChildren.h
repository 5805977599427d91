#pragma once

#include "golf/screens/players/PrintPlayer.h"
#include "platform/Children.h"

// PrintPlayer's child widgets, for its tests.
template <> struct platform::Children<golf::PrintPlayer>
{
    static golf::ScaledPrintPanel *getPlayerDetailsPanel(const golf::PrintPlayer &s)
    {
        return s.detailsPanel;
    }
    static golf::StandardPlayer *getPlayerDetails(const golf::PrintPlayer &s) { return s.dispPlayer; }
};
