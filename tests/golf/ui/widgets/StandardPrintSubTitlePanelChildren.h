#pragma once

#include "golf/ui/widgets/Children.h"
#include "golf/ui/widgets/StandardPrintSubTitlePanel.h"

namespace golf {

// StandardPrintSubTitlePanel's child widgets, for its tests.
template <> struct Children<StandardPrintSubTitlePanel>
{
    static QLabel *getLabel(const StandardPrintSubTitlePanel &s) { return s.label; }
};

} // namespace golf
