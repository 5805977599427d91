#pragma once

#include "golf/stats/GolfPlayerStats.h"
#include "golf/stats/StatsTablePanel.h"
#include "golf/stats/StatsTableRules.h"
#include "platform/Children.h"

#include <array>
#include <memory>

namespace golf {

class StandardLabel;
class StandardPanel;
class StandardSmallButton;
class StandardStatsTextField;

// The hole statistics of one score kind: ten rows (Played ... Other, or the
// stableford points buckets) of four columns (Par 3, Par 4, Par 5, Overall).
// On screen each row has a "Graph" button; the print form has none. The
// cells stay empty until setStats.
class StandardStatsPanel : public StatsTablePanel
{
    Q_OBJECT

public:
    // On screen; `frame`, x and y are where the graphs open. The two
    // numbers in between have no effect.
    StandardStatsPanel(QWidget *frame, StatsTableRules::Kind mode, int unusedWidth, int unusedHeight, int x,
        int y, QWidget *parent = nullptr);
    // The print form.
    explicit StandardStatsPanel(StatsTableRules::Kind mode, QWidget *parent = nullptr);

    // Once: the title bar and every cell's text.
    void setStats(std::shared_ptr<const GolfPlayerStats> stats);

    bool hasButtons() const { return buttons[0] != nullptr; }

    // What the row's "Graph" button draws.
    StatsGraphChoice graphChoice(StatsTableRules::Row row) const;

private:
    friend struct platform::Children<StandardStatsPanel>;

    StandardLabel *rowLabel(StatsTableRules::Row row) const { return rowLabels[std::size_t(row)]; }
    StandardSmallButton *graphButton(StatsTableRules::Row row) const { return buttons[std::size_t(row)]; }

    void jbInit(bool withButtons);
    void setFields();
    void PlayedBut_actionPerformed();
    void BestBut_actionPerformed();
    void WorstBut_actionPerformed();
    void AverageBut_actionPerformed();
    void EaglesBut_actionPerformed();
    void BirdiesBut_actionPerformed();
    void ParsBut_actionPerformed();
    void BogiesBut_actionPerformed();
    void DBogiesBut_actionPerformed();
    void OtherBut_actionPerformed();
    void graph(StatsTableRules::Row row);

    std::shared_ptr<const GolfPlayerStats> stats;
    StandardPanel *innerPanel = nullptr;
    std::array<std::array<StandardStatsTextField *, StatsTableRules::ColumnCount>, StatsTableRules::RowCount>
        cells {};
    std::array<StandardLabel *, StatsTableRules::RowCount> rowLabels {};
    std::array<StandardLabel *, StatsTableRules::ColumnCount> columnLabels {};
    std::array<StandardSmallButton *, StatsTableRules::RowCount> buttons {};
};

} // namespace golf
