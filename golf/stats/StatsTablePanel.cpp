/*
 * Holds the score kind and the graph position for the derived tables, and adds that position when
 * requestGraph emits a choice; the print form leaves the frame null.
 */
#include "golf/stats/StatsTablePanel.h"

namespace golf {

StatsTablePanel::StatsTablePanel(QWidget *frame, StatsTableRules::Kind mode, int x, int y, QWidget *parent)
    : StandardFramePanel(parent)
    , mode(mode)
    , frame(frame)
    , x(x)
    , y(y)
{
}

StatsTablePanel::StatsTablePanel(StatsTableRules::Kind mode, QWidget *parent)
    : StandardFramePanel(parent)
    , mode(mode)
{
}

void StatsTablePanel::requestGraph(const StatsGraphChoice &choice)
{
    emit graphRequested(choice, frame, x, y);
}

} // namespace golf

#include "moc_StatsTablePanel.cpp"
