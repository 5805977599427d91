#pragma once

#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardPanel's child widgets, for its tests.
template <> struct Children<StandardPanel>
{
    static QLabel *getBackground(const StandardPanel &s) { return s.Background; }
};

} // namespace golf
