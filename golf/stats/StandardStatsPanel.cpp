/*
 * Lays out a fixed grid of hole statistics and fills it from a GolfPlayerStats. Both constructors
 * run jbInit, which creates the widgets and, on screen, wires the buttons; setStats then writes
 * title, headings and cell texts through setFields. The texts come from StatsTableRules under the
 * score kind held by the base class. A button press goes through its row's handler to graph, which
 * looks up the row's StatsGraphChoice and hands it to the base class to be emitted.
 */
#include "golf/stats/StandardStatsPanel.h"

#include "golf/stats/StandardStatsTextField.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardSmallButton.h"

namespace golf {

using Row = StatsTableRules::Row;

namespace {

// Left edges of the columns, 75 apart: a 70-wide field and a gap of 5. The last field ends at 360,
// which leaves 5 before the buttons at 365.
constexpr int columnX[StatsTableRules::ColumnCount] = { 65, 140, 215, 290 };

// Rows step by 25, a 20-high field and a gap of 5, below the column headings: row 0 is at 25 and
// row 9 at 250, ending at 270 inside the inner panel's 275.
int rowY(int row)
{
    return 25 + 25 * row;
}

} // namespace

StandardStatsPanel::StandardStatsPanel(QWidget *frame, StatsTableRules::Kind mode, int /*unusedWidth*/,
    int /*unusedHeight*/, int x, int y, QWidget *parent)
    : StatsTablePanel(frame, mode, x, y, parent)
{
    jbInit(true);
}

StandardStatsPanel::StandardStatsPanel(StatsTableRules::Kind mode, QWidget *parent)
    : StatsTablePanel(mode, parent)
{
    jbInit(false);
}

void StandardStatsPanel::jbInit(bool withButtons)
{
    setSize(withButtons ? 455 : 380, 285);
    innerPanel = new StandardPanel(this);
    innerPanel->setBounds(5, 5, withButtons ? 445 : 370, 275);
    for (int column = 0; column < StatsTableRules::ColumnCount; ++column) {
        auto *label = new StandardLabel(StatsTableRules::columnHeading(column), innerPanel);
        label->setBounds(columnX[column], 5, 70, 15);
        label->setAlignment(Qt::AlignCenter);
        columnLabels[std::size_t(column)] = label;
    }
    for (int row = 0; row < StatsTableRules::RowCount; ++row) {
        // The gross headings hold the place until setFields writes those of the panel's own kind.
        auto *label
            = new StandardLabel(StatsTableRules::rowHeading(StatsTableRules::GROSS, Row(row)), innerPanel);
        label->setBounds(0, rowY(row), 60, 15);
        // Its text centred on the middle of the row's 20-high fields, not of
        // its own 15 pixels, so that the texts stand on one line.
        label->setContentsMargins(0, 3, 0, 0);
        rowLabels[std::size_t(row)] = label;
        for (int column = 0; column < StatsTableRules::ColumnCount; ++column) {
            auto *field = new StandardStatsTextField(innerPanel);
            field->setBounds(columnX[column], rowY(row), 70, 20);
            // A QLineEdit starts editable, so each cell is made read-only here, which also gives
            // it the not-editable background.
            field->setEditable(false);
            cells[std::size_t(row)][std::size_t(column)] = field;
        }
        if (withButtons) {
            auto *button = new StandardSmallButton(QStringLiteral("Graph"), innerPanel);
            button->setGeometry(365, rowY(row), 50, 20);
            buttons[std::size_t(row)] = button;
        }
    }
    // In the print form the entries of `buttons` are still null, so there is nothing to connect.
    if (!withButtons)
        return;
    // The order must follow the Row values, because handlers[i] is joined to buttons[i]; swapping
    // two entries would open another row's graph.
    const std::array<void (StandardStatsPanel::*)(), StatsTableRules::RowCount> handlers
        = { &StandardStatsPanel::PlayedBut_actionPerformed, &StandardStatsPanel::BestBut_actionPerformed,
              &StandardStatsPanel::WorstBut_actionPerformed, &StandardStatsPanel::AverageBut_actionPerformed,
              &StandardStatsPanel::EaglesBut_actionPerformed, &StandardStatsPanel::BirdiesBut_actionPerformed,
              &StandardStatsPanel::ParsBut_actionPerformed, &StandardStatsPanel::BogiesBut_actionPerformed,
              &StandardStatsPanel::DBogiesBut_actionPerformed,
              &StandardStatsPanel::OtherBut_actionPerformed };
    for (std::size_t row = 0; row < handlers.size(); ++row)
        connect(buttons[row], &QAbstractButton::clicked, this, handlers[row]);
}

void StandardStatsPanel::setStats(std::shared_ptr<const GolfPlayerStats> newStats)
{
    stats = std::move(newStats);
    setFields();
}

// With null stats the cells are blanked, but the title and headings are still written.
void StandardStatsPanel::setFields()
{
    addLabel(StatsTableRules::holeTitle(mode));
    for (int row = 0; row < StatsTableRules::RowCount; ++row) {
        rowLabels[std::size_t(row)]->setText(StatsTableRules::rowHeading(mode, Row(row)));
        for (int column = 0; column < StatsTableRules::ColumnCount; ++column) {
            cells[std::size_t(row)][std::size_t(column)]->setText(
                stats ? StatsTableRules::holeCell(*stats, mode, Row(row), column) : QString());
        }
    }
}

StatsGraphChoice StandardStatsPanel::graphChoice(Row row) const
{
    return StatsGraphChoice::holeGraph(mode, row);
}

void StandardStatsPanel::graph(Row row)
{
    requestGraph(graphChoice(row));
}

void StandardStatsPanel::PlayedBut_actionPerformed()
{
    graph(Row::Played);
}

void StandardStatsPanel::BestBut_actionPerformed()
{
    graph(Row::Best);
}

void StandardStatsPanel::WorstBut_actionPerformed()
{
    graph(Row::Worst);
}

void StandardStatsPanel::AverageBut_actionPerformed()
{
    graph(Row::Average);
}

void StandardStatsPanel::EaglesBut_actionPerformed()
{
    graph(Row::Eagles);
}

void StandardStatsPanel::BirdiesBut_actionPerformed()
{
    graph(Row::Birdies);
}

void StandardStatsPanel::ParsBut_actionPerformed()
{
    graph(Row::Pars);
}

void StandardStatsPanel::BogiesBut_actionPerformed()
{
    graph(Row::Bogies);
}

void StandardStatsPanel::DBogiesBut_actionPerformed()
{
    graph(Row::DBogies);
}

void StandardStatsPanel::OtherBut_actionPerformed()
{
    graph(Row::Other);
}

} // namespace golf

#include "moc_StandardStatsPanel.cpp"
