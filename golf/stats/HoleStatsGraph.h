#pragma once

#include "golf/stats/StandardGraphDialog.h"

namespace golf {

// The graph of a player's hole statistics; smoothing switches its four lines.
class HoleStatsGraph : public StandardGraphDialog
{
    Q_OBJECT
public:
    HoleStatsGraph(QWidget *owner, const StatsGraphRules::Lines &lines, QPoint position, QSize graphSize,
        const QString &title, bool percentage, const QString &yTitle, GolfFilePtr file = nullptr);
};

} // namespace golf
