#pragma once

#include "golf/stats/StatsGraphRules.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardDatesLegend;
class StandardFramePanel;
class StandardLineLegend;
class StandardSmoothLinesLegend;
class StandardStatsGraph;

// A graph with its legends beside it: the date window, one row per line and
// the smoothing switch, which acts on the first `smoothedLines` lines. Every
// line opens smoothed.
class StandardGraphDialog : public StandardDialog
{
    Q_OBJECT
public:
    StandardStatsGraph *getStatsPanel() const { return statsPanel; }
    const StatsGraphRules::Lines &getGraphLines() const { return GraphLines; }
    StandardFramePanel *getFramePanel() const { return framePanel; }
    StandardDatesLegend *getResultsSelectPanel() const { return resultsSelectPanel; }
    StandardLineLegend *getLegend() const { return legend; }
    StandardSmoothLinesLegend *getSmoothPanel() const { return smoothPanel; }

    virtual void jComboBox1_actionPerformed();
    virtual void jCheckBox3_itemStateChanged(bool selected);
    virtual void jCheckBox1_itemStateChanged(int row, bool selected);

protected:
    StandardGraphDialog(
        QWidget *frame, const QString &title, const StatsGraphRules::Lines &lines, int smoothedLines);
    // Builds the content around the graph and opens at (x + 40, y + 40).
    void jbInit(StandardStatsGraph *graph, int x, int y, int datesHeight);

private:
    StatsGraphRules::Lines GraphLines;
    int smoothedLines;
    StandardStatsGraph *statsPanel = nullptr;
    StandardFramePanel *framePanel = nullptr;
    StandardDatesLegend *resultsSelectPanel = nullptr;
    StandardLineLegend *legend = nullptr;
    StandardSmoothLinesLegend *smoothPanel = nullptr;
};

} // namespace golf
