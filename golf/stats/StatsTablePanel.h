#pragma once

#include "golf/stats/StatsTableRules.h"
#include "golf/ui/dialogs/StandardFramePanel.h"

namespace golf {

// What the statistics tables share: the score kind they show and, on screen,
// where the graphs their "Graph" buttons ask for open.
class StatsTablePanel : public StandardFramePanel
{
    Q_OBJECT

public:
    static constexpr StatsTableRules::Kind GROSS = StatsTableRules::GROSS;
    static constexpr StatsTableRules::Kind NET = StatsTableRules::NET;
    static constexpr StatsTableRules::Kind STABLEFORD = StatsTableRules::STABLEFORD;

    StatsTableRules::Kind getMode() const { return mode; }

signals:
    // A "Graph" button was pressed; the graph dialogs open from it.
    void graphRequested(const StatsGraphChoice &choice, QWidget *frame, int x, int y);

protected:
    // On screen: `frame`, x and y are where the graphs open.
    StatsTablePanel(QWidget *frame, StatsTableRules::Kind mode, int x, int y, QWidget *parent);
    // The print form.
    StatsTablePanel(StatsTableRules::Kind mode, QWidget *parent);

    void requestGraph(const StatsGraphChoice &choice);

    StatsTableRules::Kind mode;

private:
    QWidget *frame = nullptr;
    int x = 0;
    int y = 0;
};

} // namespace golf
