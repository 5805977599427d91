#pragma once

#include "golf/stats/StandardGraphDialog.h"

namespace golf {

// The graph of a player's round scores; smoothing switches the first line only.
class RoundStatsGraph : public StandardGraphDialog
{
    Q_OBJECT
public:
    RoundStatsGraph(QWidget *owner, const StatsGraphRules::Lines &lines, QSize graphSize, QPoint position,
        const QString &title, bool percentage, const QString &yTitle, GolfFilePtr file = nullptr);
};

} // namespace golf
