#pragma once

#include "golf/print/PrintPageFrame.h"
#include "platform/Children.h"

// PrintPageFrame's child widgets, for its tests.
template <> struct platform::Children<golf::PrintPageFrame>
{
    static QWidget *mainPanel(const golf::PrintPageFrame &s) { return s.main; }
};
