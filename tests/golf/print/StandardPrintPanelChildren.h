#pragma once

#include "golf/print/StandardPrintPanel.h"
#include "platform/Children.h"

// StandardPrintPanel's child widgets, for its tests.
template <> struct platform::Children<golf::StandardPrintPanel>
{
    static golf::PrintPageFrame *getPage(const golf::StandardPrintPanel &s) { return s.page.get(); }
};
