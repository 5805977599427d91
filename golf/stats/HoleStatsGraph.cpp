/*
 * Sets up the shared graph dialog for hole statistics, with the smoothing box switching up to four
 * lines.
 */
#include "golf/stats/HoleStatsGraph.h"

#include "golf/stats/StandardStatsGraph.h"

namespace golf {

HoleStatsGraph::HoleStatsGraph(QWidget *owner, const StatsGraphRules::Lines &lines, QPoint position,
    QSize graphSize, const QString &title, bool percentage, const QString &yTitle, GolfFilePtr file)
    : StandardGraphDialog(owner, QStringLiteral("Player Statistics"), lines, 4, std::move(file))
{
    // With percentage set, the axis reads "Percentage" and yTitle is not used. The dialog becomes
    // the new graph's parent in jbInit, and so its owner.
    jbInit(new StandardStatsGraph(title, QString(), percentage ? QStringLiteral("Percentage") : yTitle, lines,
               StandardStatsGraph::AUTO, graphSize.width(), graphSize.height(), percentage),
        position.x(), position.y(), 53);
}

} // namespace golf

#include "moc_HoleStatsGraph.cpp"
