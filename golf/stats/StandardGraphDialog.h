#pragma once

#include "golf/stats/StatsGraphPrint.h"
#include "golf/stats/StatsGraphRules.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardDatesLegend;
class StandardFramePanel;
class StandardLineLegend;
class StandardSmoothLinesLegend;
class GolfPrint;
class StandardStatsGraph;

// A graph with its legends beside it: the date window, one row per line and
// the smoothing switch, which acts on the first `smoothedLines` lines. Every
// line opens smoothed.
class StandardGraphDialog : public StandardDialog
{
    Q_OBJECT
public:
    const StatsGraphRules::Lines &getGraphLines() const { return GraphLines; }

    virtual void jComboBox1_actionPerformed();
    virtual void jCheckBox3_itemStateChanged(bool selected);
    virtual void jCheckBox1_itemStateChanged(int row, bool selected);
    // The graph over all dates with its key, on one page.
    virtual std::unique_ptr<GolfPrint> getPrintOut() const;

protected:
    // `file` is the data file the Print button's options print with.
    StandardGraphDialog(QWidget *frame, const QString &title, const StatsGraphRules::Lines &lines,
        int smoothedLines, GolfFilePtr file, StatsGraphPrintPtr print = std::make_shared<StatsGraphPrint>());
    // Builds the content around the graph and opens at (x + 40, y + 40).
    void jbInit(StandardStatsGraph *graph, int x, int y, int datesHeight);

private:
    friend struct platform::Children<StandardGraphDialog>;

    StatsGraphRules::Lines GraphLines;
    StatsGraphPrintPtr printGraph;
    int smoothedLines;
    StandardStatsGraph *statsPanel = nullptr;
    StandardFramePanel *framePanel = nullptr;
    StandardDatesLegend *resultsSelectPanel = nullptr;
    StandardLineLegend *legend = nullptr;
    StandardSmoothLinesLegend *smoothPanel = nullptr;
};

} // namespace golf
