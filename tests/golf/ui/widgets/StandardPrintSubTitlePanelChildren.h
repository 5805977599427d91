#pragma once

#include "golf/ui/widgets/StandardPrintSubTitlePanel.h"
#include "platform/Children.h"

// StandardPrintSubTitlePanel's child widgets, for its tests.
template <> struct platform::Children<golf::StandardPrintSubTitlePanel>
{
    static QLabel *getLabel(const golf::StandardPrintSubTitlePanel &s) { return s.label; }
};
