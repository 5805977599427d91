#pragma once

#include "golf/stats/StandardPlayerStats.h"
#include "platform/Children.h"

// StandardPlayerStats's child widgets, for its tests.
template <> struct platform::Children<golf::StandardPlayerStats>
{
    static golf::ImageTest *getTabbedPane(const golf::StandardPlayerStats &s) { return s.tabbedPane; }
};
