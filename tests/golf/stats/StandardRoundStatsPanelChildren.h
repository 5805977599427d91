/*
 * Gives a test AverageButRounds and the text field of a column. The column becomes an unsigned
 * index as it stands, so it must lie within the fields.
 */
#pragma once

#include "golf/stats/StandardRoundStatsPanel.h"
#include "platform/Children.h"

// StandardRoundStatsPanel's child widgets, for its tests.
template <> struct platform::Children<golf::StandardRoundStatsPanel>
{
    static golf::StandardSmallButton *getAverageButRounds(const golf::StandardRoundStatsPanel &s)
    {
        return s.AverageButRounds;
    }
    static golf::StandardTextField *field(const golf::StandardRoundStatsPanel &s, int column)
    {
        return s.fields[std::size_t(column)];
    }
};
