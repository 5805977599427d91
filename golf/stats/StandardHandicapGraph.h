#pragma once

#include "golf/stats/StandardStatsGraph.h"

namespace golf {

// The graph of a handicap history, in "Handicap/Strokes".
class StandardHandicapGraph : public StandardStatsGraph
{
    Q_OBJECT
public:
    StandardHandicapGraph(const StatsGraphRules::Lines &lines, int width, int height, const QString &title,
        QWidget *parent = nullptr);
};

} // namespace golf
