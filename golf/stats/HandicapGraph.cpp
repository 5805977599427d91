#include "golf/stats/HandicapGraph.h"

#include "golf/stats/StandardHandicapGraph.h"

namespace golf {

HandicapGraph::HandicapGraph(QWidget *owner, const StatsGraphRules::Lines &lines, QSize graphSize,
    const QString &title, QPoint position)
    : StandardGraphDialog(owner, QStringLiteral("Player Handicap Graph"), lines, 2)
{
    jbInit(new StandardHandicapGraph(lines, graphSize.width(), graphSize.height(), title), position.x(),
        position.y(), 50);
}

} // namespace golf
