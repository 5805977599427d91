/*
 * Lays out a graph beside a side panel of controls and ties the two together. A subclass
 * constructor passes the lines to the base and then calls jbInit once with its graph, which fills
 * the print data, builds the panels and connects their signals. The handlers change the line
 * objects or the graph's view, and the graph and legend draw from those same shared lines.
 */
#include "golf/stats/StandardGraphDialog.h"

#include "golf/print/GolfPrint.h"
#include "golf/stats/StandardDatesLegend.h"
#include "golf/stats/StandardLineLegend.h"
#include "golf/stats/StandardSmoothLinesLegend.h"
#include "golf/stats/StandardStatsGraph.h"
#include "golf/stats/StatsGraphPrintOut.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardComboBox.h"

namespace golf {

// The base is built before the members, so it receives print before the pointer is moved into
// printGraph.
StandardGraphDialog::StandardGraphDialog(QWidget *frame, const QString &title,
    const StatsGraphRules::Lines &lines, int smoothedLines, GolfFilePtr file, StatsGraphPrintPtr print)
    : StandardDialog(
        frame, title, Modality::Modal, std::move(file), PrintObject(print), QStringLiteral("GraphInfo"))
    , GraphLines(lines)
    , printGraph(std::move(print))
    , smoothedLines(smoothedLines)
{
}

// Must run before any handler or getPrintOut is used, since it sets the panels and fills the print
// data they rely on.
void StandardGraphDialog::jbInit(StandardStatsGraph *graph, int x, int y, int datesHeight)
{
    statsPanel = graph;
    printGraph->title = graph->getTitle();
    printGraph->yTitle = graph->getYTitle();
    printGraph->percentage = graph->isPercentage();
    printGraph->emptyText = graph->getEmptyText();
    printGraph->lines = GraphLines;
    statsPanel->setParent(this);
    statsPanel->move(0, 0);
    framePanel = new StandardFramePanel(this);
    framePanel->setGeometry(620, 0, 210, 400);
    resultsSelectPanel = new StandardDatesLegend(framePanel);
    resultsSelectPanel->setBounds(5, 5, 200, datesHeight);
    legend = new StandardLineLegend(QString(), GraphLines, framePanel);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1, and 5 more is the gap.
    // With a datesHeight of 53 at y 5, bottom() is 57 and the legend starts at 63.
    legend->move(5, resultsSelectPanel->geometry().bottom() + 1 + 5);
    smoothPanel = new StandardSmoothLinesLegend(framePanel);
    smoothPanel->move(5, legend->geometry().bottom() + 1 + 5);
    // The height set earlier is provisional: only now is the end of the last panel known.
    framePanel->setSize(210, smoothPanel->geometry().bottom() + 1 + 5);

    connect(legend, &StandardLineLegend::lineToggled, this,
        [this](int row, bool on) { jCheckBox1_itemStateChanged(row, on); });
    connect(resultsSelectPanel, &StandardDatesLegend::viewChosen, this,
        [this](int) { jComboBox1_actionPerformed(); });
    connect(smoothPanel, &StandardSmoothLinesLegend::smoothingToggled, this,
        [this](bool on) { jCheckBox3_itemStateChanged(on); });
    // Every line starts smoothed, including those beyond smoothedLines that the smoothing box
    // leaves alone.
    for (const auto &line : GraphLines) {
        if (line)
            line->setSmoothLine(true);
    }
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);
}

std::unique_ptr<GolfPrint> StandardGraphDialog::getPrintOut() const
{
    return StatsGraphPrintOut::getPrintOut(*printGraph);
}

void StandardGraphDialog::jComboBox1_actionPerformed()
{
    statsPanel->setView(resultsSelectPanel->chosenView());
}

void StandardGraphDialog::jCheckBox3_itemStateChanged(bool selected)
{
    // Stops at the shorter of the two counts: with smoothedLines 2 and three lines, the third
    // keeps its state, and with a single line nothing is read past the end.
    for (int i = 0; i < smoothedLines && i < GraphLines.size(); ++i) {
        if (GraphLines[i])
            GraphLines[i]->setSmoothLine(selected);
    }
    statsPanel->update();
    // The samples show the markers the graph now draws, or no longer draws.
    legend->update();
}

void StandardGraphDialog::jCheckBox1_itemStateChanged(int row, bool selected)
{
    // The legend's row is the line's index in GraphLines; a row out of range or without a line
    // changes nothing.
    if (row >= 0 && row < GraphLines.size() && GraphLines[row])
        GraphLines[row]->setShowLine(selected);
    statsPanel->update();
}

} // namespace golf

#include "moc_StandardGraphDialog.cpp"
