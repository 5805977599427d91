#pragma once

#include "golf/stats/StatsGraphRules.h"

#include <QString>

#include <memory>

namespace golf {

// What a graph dialog hands the printing: the graph's titles, its kind and
// the very line objects the dialog switches.
struct StatsGraphPrint
{
    QString title;
    QString yTitle;
    bool percentage = false;
    // What the graph says when it has nothing to draw.
    QString emptyText;
    StatsGraphRules::Lines lines;
};

using StatsGraphPrintPtr = std::shared_ptr<StatsGraphPrint>;

} // namespace golf
