#pragma once

#include "golf/stats/StandardGraphDialog.h"

#include <memory>

namespace golf {

class GolfHandicapList;

// The graph of a player's handicap history; smoothing switches its two lines.
class HandicapGraph : public StandardGraphDialog
{
    Q_OBJECT
public:
    HandicapGraph(QWidget *owner, const StatsGraphRules::Lines &lines, QSize graphSize, const QString &title,
        QPoint position, GolfFilePtr file = nullptr);

    // The graph of a player's handicaps and gross round scores, opening at
    // (x + 40, y + 40) over `frame`; its Print button prints with `file`.
    static std::unique_ptr<HandicapGraph> forHandicaps(
        const GolfHandicapList &handicaps, QWidget *frame, int x, int y, GolfFilePtr file = nullptr);
};

} // namespace golf
