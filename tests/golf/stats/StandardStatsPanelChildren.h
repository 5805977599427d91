/*
 * Gives a test the parts of a statistics table. Labels and graph buttons come from the panel's own
 * lookups, while a cell is read straight from the array, by row and then column, so both must lie
 * within its bounds.
 */
#pragma once

#include "golf/stats/StandardStatsPanel.h"
#include "platform/Children.h"

// StandardStatsPanel's child widgets, for its tests.
template <> struct platform::Children<golf::StandardStatsPanel>
{
    static golf::StandardPanel *getInnerPanel(const golf::StandardStatsPanel &s) { return s.innerPanel; }
    static golf::StandardLabel *rowLabel(const golf::StandardStatsPanel &s, golf::StatsTableRules::Row row)
    {
        return s.rowLabel(row);
    }
    static golf::StandardSmallButton *graphButton(
        const golf::StandardStatsPanel &s, golf::StatsTableRules::Row row)
    {
        return s.graphButton(row);
    }
    static golf::StandardStatsTextField *cell(
        const golf::StandardStatsPanel &s, golf::StatsTableRules::Row row, int column)
    {
        return s.cells[std::size_t(row)][std::size_t(column)];
    }
};
