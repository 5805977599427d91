/*
 * Lets a test reach the statistics page's tabbed pane and tables. Both table lookups forward to
 * the page's own methods, so the choice of table by kind is made there.
 */
#pragma once

#include "golf/stats/StandardPlayerStats.h"
#include "platform/Children.h"

// StandardPlayerStats's child widgets, for its tests.
template <> struct platform::Children<golf::StandardPlayerStats>
{
    static golf::ImageTest *getTabbedPane(const golf::StandardPlayerStats &s) { return s.tabbedPane; }
    static golf::StandardStatsPanel *holeTable(
        const golf::StandardPlayerStats &s, golf::StatsTableRules::Kind kind)
    {
        return s.holeTable(kind);
    }
    static golf::StandardRoundStatsPanel *roundTable(
        const golf::StandardPlayerStats &s, golf::StatsTableRules::Kind kind)
    {
        return s.roundTable(kind);
    }
};
