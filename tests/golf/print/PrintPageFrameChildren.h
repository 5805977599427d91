#pragma once

#include "golf/print/PrintPageFrame.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// PrintPageFrame's child widgets, for its tests.
template <> struct Children<PrintPageFrame>
{
    static QWidget *mainPanel(const PrintPageFrame &s) { return s.main; }
};

} // namespace golf
