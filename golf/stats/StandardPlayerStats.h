#pragma once

#include "golf/model/GolfPlayer.h"
#include "golf/stats/GolfPlayerStats.h"
#include "golf/stats/StatsTableRules.h"
#include "platform/Children.h"

#include <QWidget>

#include <memory>

namespace golf {

class ImageTest;
class StandardGraphDialog;
struct StatsGraphChoice;
class StandardPanel;
class StandardRoundStatsPanel;
class StandardStatsPanel;

// The statistics pages of a player: the tabs "Gross Scores", "Net Scores" and
// "Stableford Scores", each with the round table over the hole table of
// that kind, filled once from the given statistics. Always 465 x 425.
class StandardPlayerStats : public QWidget
{
    Q_OBJECT

public:
    static constexpr int WIDTH = 465;
    static constexpr int HEIGHT = 425;

    // `frame`, x and y are where the graphs open.
    StandardPlayerStats(std::shared_ptr<const GolfPlayerStats> stats, QWidget *frame, GolfPlayerPtr player,
        int x, int y, QWidget *parent = nullptr);

    // Takes the rectangle's position; the size stays 465 x 425.
    void setBounds(const QRect &r);

    const std::shared_ptr<const GolfPlayerStats> &getStats() const { return stats; }
    // The data file the graphs' Print buttons print with.
    void setCurrentFile(GolfFilePtr file) { currentFile = std::move(file); }

    // Which table's "Graph" button asks: the hole table's or the round table's.
    enum class Graph { Hole, Round };

    // The graph dialog of a "Graph" button, not yet shown.
    std::unique_ptr<StandardGraphDialog> graphDialog(
        const StatsGraphChoice &choice, Graph graph, QWidget *owner, int atX, int atY) const;

private:
    friend struct platform::Children<StandardPlayerStats>;

    StandardStatsPanel *holeTable(StatsTableRules::Kind kind) const;
    StandardRoundStatsPanel *roundTable(StatsTableRules::Kind kind) const;

    void jbInit();
    void copystats();
    void showGraph(const StatsGraphChoice &choice, Graph graph, QWidget *owner, int atX, int atY);

    std::shared_ptr<const GolfPlayerStats> stats;
    QWidget *frame;
    GolfPlayerPtr player;
    GolfFilePtr currentFile;
    int x;
    int y;
    ImageTest *tabbedPane = nullptr;
    StandardPanel *Gross = nullptr;
    StandardPanel *Net = nullptr;
    StandardPanel *Stableford = nullptr;
    StandardStatsPanel *GrossStats = nullptr;
    StandardStatsPanel *NetStats = nullptr;
    StandardStatsPanel *StablefordStats = nullptr;
    StandardRoundStatsPanel *GrossRoundStats = nullptr;
    StandardRoundStatsPanel *NetRoundStats = nullptr;
    StandardRoundStatsPanel *StablefordRoundStats = nullptr;
};

} // namespace golf
