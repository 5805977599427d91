/*
 * Sets up the shared graph dialog for round statistics, with the smoothing box switching only the
 * line at index 0; further lines keep the smoothing jbInit gave them.
 */
#include "golf/stats/RoundStatsGraph.h"

#include "golf/stats/StandardStatsGraph.h"

namespace golf {

RoundStatsGraph::RoundStatsGraph(QWidget *owner, const StatsGraphRules::Lines &lines, QSize graphSize,
    QPoint position, const QString &title, bool percentage, const QString &yTitle, GolfFilePtr file)
    : StandardGraphDialog(owner, QStringLiteral("Player Statistics"), lines, 1, std::move(file))
{
    // yTitle labels the axis only when percentage is false. The graph is handed over to jbInit,
    // which parents it to this dialog.
    jbInit(new StandardStatsGraph(title, QString(), percentage ? QStringLiteral("Percentage") : yTitle, lines,
               StandardStatsGraph::AUTO, graphSize.width(), graphSize.height(), percentage),
        position.x(), position.y(), 53);
}

} // namespace golf

#include "moc_RoundStatsGraph.cpp"
