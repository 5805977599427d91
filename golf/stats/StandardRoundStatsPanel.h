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
class StandardTextField;

// The 18-hole round statistics of one score kind: rounds played, best,
// worst and average. On screen a "Graph" button draws the rounds; the print
// form has none. The fields stay empty until setStats.
class StandardRoundStatsPanel : public StatsTablePanel
{
    Q_OBJECT

public:
    // On screen; `frame`, x and y are where the graph opens. The two numbers
    // in between have no effect.
    StandardRoundStatsPanel(QWidget *frame, StatsTableRules::Kind mode, int unusedWidth, int unusedHeight,
        int x, int y, QWidget *parent = nullptr);
    // The print form.
    explicit StandardRoundStatsPanel(StatsTableRules::Kind mode, QWidget *parent = nullptr);

    // Once: the title bar and the four texts.
    void setStats(std::shared_ptr<const GolfPlayerStats> stats);

    // What the "Graph" button draws.
    StatsGraphChoice graphChoice() const;

private:
    friend struct platform::Children<StandardRoundStatsPanel>;

    void jbInit(bool withButton);
    void setFields();
    void AverageButRound_actionPerformed();

    std::shared_ptr<const GolfPlayerStats> stats;
    StandardPanel *innerPanel = nullptr;
    // PlayedRounds, BestRounds, WorstRounds, AverageRounds.
    std::array<StandardTextField *, 4> fields {};
    std::array<StandardLabel *, 4> headings {};
    StandardSmallButton *AverageButRounds = nullptr;
};

} // namespace golf
