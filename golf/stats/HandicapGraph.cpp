/*
 * Builds the handicap graph dialog from a handicap list: one line for the handicaps and one for
 * the gross round scores, in the skin's two graph colours. The factory makes the lines and the
 * title, and the constructor hands them to the base dialog, which lays out the window and handles
 * its controls.
 */
#include "golf/stats/HandicapGraph.h"

#include "golf/model/GolfHandicapList.h"
#include "golf/stats/StandardHandicapGraph.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

HandicapGraph::HandicapGraph(QWidget *owner, const StatsGraphRules::Lines &lines, QSize graphSize,
    const QString &title, QPoint position, GolfFilePtr file)
    : StandardGraphDialog(owner, QStringLiteral("Player Handicap Graph"), lines, 2, std::move(file))
{
    // The body runs after the base has stored the lines, which jbInit needs. The graph is created
    // without a parent, and jbInit makes it a child of this dialog, which then deletes it.
    jbInit(new StandardHandicapGraph(lines, graphSize.width(), graphSize.height(), title), position.x(),
        position.y(), 50);
}

std::unique_ptr<HandicapGraph> HandicapGraph::forHandicaps(
    const GolfHandicapList &handicaps, QWidget *frame, int x, int y, GolfFilePtr file)
{
    const QRgb outer = qRgb(0, 0, 0);
    const QRgb handicap = StandardApplicationSkin::GRAPHLINE1COLOR.rgba();
    const QRgb score = StandardApplicationSkin::GRAPHLINE2COLOR.rgba();
    auto handicapLine
        = std::make_shared<GolfGraphLine>(handicaps.getGraphList(), handicap, true, handicap, outer);
    handicapLine->setName(QStringLiteral("Handicap"));
    auto scoreLine = std::make_shared<GolfGraphLine>(handicaps.getCardGraphList(), score, true, score, outer);
    scoreLine->setName(QStringLiteral("Gross Round Score"));
    const GolfPlayerPtr &player = handicaps.getPlayer();
    // Without a player the title ends after "For ".
    const QString title
        = QStringLiteral("Handicap Graph For ") + (player ? player->getFullName(false) : QString());
    // The order of the lines is also their row order in the legend: row 0 switches the handicap,
    // row 1 the score.
    return std::make_unique<HandicapGraph>(frame, StatsGraphRules::Lines { handicapLine, scoreLine },
        QSize(600, 400), title, QPoint(x, y), std::move(file));
}

} // namespace golf

#include "moc_HandicapGraph.cpp"
