#pragma once

#include "golf/ui/dialogs/StandardPanel.h"
#include "platform/Children.h"

// StandardPanel's child widgets, for its tests.
template <> struct platform::Children<golf::StandardPanel>
{
    static QLabel *getBackground(const golf::StandardPanel &s) { return s.Background; }
};
