/*
 * Shows four read-only round figures under their headings, with a "Graph" button in the on-screen
 * form only. Both constructors build the widgets through jbInit, and the texts arrive later
 * through setStats. A click on the button passes the choice for this panel's score kind to
 * requestGraph.
 */
#include "golf/stats/StandardRoundStatsPanel.h"

#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"

namespace golf {

StandardRoundStatsPanel::StandardRoundStatsPanel(QWidget *frame, StatsTableRules::Kind mode,
    int /*unusedWidth*/, int /*unusedHeight*/, int x, int y, QWidget *parent)
    : StatsTablePanel(frame, mode, x, y, parent)
{
    jbInit(true);
}

StandardRoundStatsPanel::StandardRoundStatsPanel(StatsTableRules::Kind mode, QWidget *parent)
    : StatsTablePanel(mode, parent)
{
    jbInit(false);
}

void StandardRoundStatsPanel::jbInit(bool withButton)
{
    // The on-screen form is 55 pixels wider, inside and out, to make room for the button.
    setSize(withButton ? 308 : 253, 60);
    innerPanel = new StandardPanel(this);
    innerPanel->setBounds(5, 5, withButton ? 298 : 243, 50);
    // Columns are 55 wide with gaps of 4, so the last one ends at 182 + 55 = 237 and the button
    // starts 5 pixels later, at 242.
    constexpr int columnX[4] = { 5, 64, 123, 182 };
    for (int column = 0; column < 4; ++column) {
        auto *heading = new StandardLabel(StatsTableRules::roundHeading(column), innerPanel);
        heading->setBounds(columnX[column], 5, 55, 20);
        heading->setAlignment(Qt::AlignCenter);
        headings[std::size_t(column)] = heading;
        auto *text = new StandardTextField(innerPanel);
        text->setBounds(columnX[column], 25, 55, 20);
        text->setAlignment(Qt::AlignCenter);
        text->setEditable(false);
        fields[std::size_t(column)] = text;
    }
    // In the print form AverageButRounds therefore stays null.
    if (!withButton)
        return;
    AverageButRounds = new StandardSmallButton(QStringLiteral("Graph"), innerPanel);
    AverageButRounds->setGeometry(242, 25, 50, 20);
    connect(AverageButRounds, &QAbstractButton::clicked, this,
        &StandardRoundStatsPanel::AverageButRound_actionPerformed);
}

void StandardRoundStatsPanel::setStats(std::shared_ptr<const GolfPlayerStats> newStats)
{
    stats = std::move(newStats);
    setFields();
}

void StandardRoundStatsPanel::setFields()
{
    addLabel(StatsTableRules::roundTitle(mode));
    // Null statistics blank all four fields.
    for (int column = 0; column < 4; ++column)
        fields[std::size_t(column)]->setText(
            stats ? StatsTableRules::roundCell(*stats, mode, column) : QString());
}

StatsGraphChoice StandardRoundStatsPanel::graphChoice() const
{
    return StatsGraphChoice::roundGraph(mode);
}

void StandardRoundStatsPanel::AverageButRound_actionPerformed()
{
    requestGraph(graphChoice());
}

} // namespace golf

#include "moc_StandardRoundStatsPanel.cpp"
