#pragma once

#include "golf/stats/StandardGraphDialog.h"

namespace golf {

// The graph of a player's handicap history; smoothing switches its two lines.
class HandicapGraph : public StandardGraphDialog
{
    Q_OBJECT
public:
    HandicapGraph(QWidget *owner, const StatsGraphRules::Lines &lines, QSize graphSize, const QString &title,
        QPoint position);
};

} // namespace golf
