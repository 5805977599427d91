#include "golf/stats/StandardHandicapGraph.h"

namespace golf {

StandardHandicapGraph::StandardHandicapGraph(
    const StatsGraphRules::Lines &lines, int width, int height, const QString &title, QWidget *parent)
    : StandardStatsGraph(
        title, QString(), QStringLiteral("Handicap/Strokes"), lines, AUTO, width, height, false, parent)
{
}

} // namespace golf
