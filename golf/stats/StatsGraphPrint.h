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
    StatsGraphRules::Lines lines;
};

using StatsGraphPrintPtr = std::shared_ptr<StatsGraphPrint>;

} // namespace golf
