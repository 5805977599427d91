/*
 * Sets up the base graph for handicaps: automatic date labels, no x title, no percentage scale and
 * its own text for an empty plot.
 */
#include "golf/stats/StandardHandicapGraph.h"

#include "golf/stats/StatsTexts.h"

namespace golf {

StandardHandicapGraph::StandardHandicapGraph(
    const StatsGraphRules::Lines &lines, int width, int height, const QString &title, QWidget *parent)
    : StandardStatsGraph(
        title, QString(), QStringLiteral("Handicap/Strokes"), lines, AUTO, width, height, false, parent)
{
    setEmptyText(StatsTexts::noHandicapCards());
}

} // namespace golf

#include "moc_StandardHandicapGraph.cpp"
