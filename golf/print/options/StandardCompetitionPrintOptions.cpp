/*
 * Lays out the print choices of a competition and turns the ticked boxes into a print object. The
 * constructor makes two boxes per round and lets CompetitionPrintRules decide which are enabled;
 * getPrintObject() reads them back in the same order, so index 0 is round 1. The connector lines
 * are a separate widget on top with fixed coordinates, so moving a box means moving its line too.
 */
#include "golf/print/options/StandardCompetitionPrintOptions.h"

#include "golf/print/CompetitionPrintRules.h"
#include "golf/print/GolfCompetitionPrintObject.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/ui/widgets/StandardLabel.h"

#include <QPainter>

namespace golf {

namespace {

// The tree of lines from the overall standings to each round, drawn over
// the controls.
class ConnectorLines : public QWidget
{
public:
    ConnectorLines(int rounds, QWidget *parent)
        : QWidget(parent)
        , rounds(rounds)
    {
        // The lines cover the whole panel, so without this they would take the clicks meant for
        // the check boxes beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // Coordinates include the rounds panel's own offset of 5: the boxes at x 105 start at 110
    // here, and their lines stop at 109.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawLine(12, 25, 12, 35);
        painter.drawLine(12, 35, 30, 35);
        for (int i = 0; i < rounds; ++i) {
            const int y = 40 * i;
            // Each pass draws the trunk from the top again, reaching further down: to 57 for round
            // 1, 97 for round 2.
            painter.drawLine(12, 25, 12, y + 57);
            painter.drawLine(12, y + 57, 28, y + 57);
            painter.drawLine(77, y + 57, 109, y + 57);
            painter.drawLine(93, y + 77, 109, y + 77);
            painter.drawLine(93, y + 77, 93, y + 57);
        }
    }

private:
    int rounds;
};

} // namespace

// The competition must not be null. It is declared before competitionLabel, so the name is read
// from the member that c was moved into.
StandardCompetitionPrintOptions::StandardCompetitionPrintOptions(GolfCompetitionPtr c)
    : roundsPanel(new StandardPanel(this))
    , overallStandings(new StandardCheckBox(QStringLiteral("Print Overall Standings"), roundsPanel))
    , competition(std::move(c))
    , competitionLabel(new StandardLabel(competition->getName(), roundsPanel))
{
    const int n = competition->getNoRounds();
    competitionLabel->setBounds(5, 5, 300, 20);
    competitionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    overallStandings->setBounds(25, 25, 280, 20);
    overallStandings->setChecked(true);
    // Indexed by round below without a check, so it must hold at least n entries.
    const auto choices = CompetitionPrintRules::roundChoices(
        n, competition->getCompleteRounds(), competition->getHandicapApplied());
    for (int i = 0; i < n; ++i) {
        auto *label = new StandardLabel(QStringLiteral("Round ") + QString::number(i + 1), roundsPanel);
        label->setBounds(25, 45 + 40 * i, 60, 20);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        round.push_back(label);
        auto *cards = new StandardCheckBox(QStringLiteral("Print Blank Score Cards"), roundsPanel);
        cards->setBounds(105, 45 + 40 * i, 200, 20);
        cards->setEnabled(choices[std::size_t(i)].cardsEnabled);
        roundCards.push_back(cards);
        auto *result = new StandardCheckBox(QStringLiteral("Print Round Result"), roundsPanel);
        result->setBounds(105, 65 + 40 * i, 200, 20);
        result->setEnabled(choices[std::size_t(i)].resultEnabled);
        roundResult.push_back(result);
    }
    roundsPanel->setBounds(5, 5, 290, CompetitionPrintRules::roundsPanelHeight(n));
    // The size has to be set before the lines are made to fill rect().
    setSize(CompetitionPrintRules::PanelWidth, CompetitionPrintRules::panelHeight(n));
    auto *lines = new ConnectorLines(n, this);
    lines->setGeometry(rect());
    lines->raise();
}

PrintObject StandardCompetitionPrintOptions::getPrintObject() const
{
    std::vector<bool> results;
    std::vector<bool> cards;
    for (std::size_t i = 0; i < roundResult.size(); ++i) {
        // A disabled box counts as not chosen, even if it is ticked. The constructor fills both
        // vectors together, so one index serves for both.
        results.push_back(roundResult[i]->isEnabled() && roundResult[i]->isChecked());
        cards.push_back(roundCards[i]->isEnabled() && roundCards[i]->isChecked());
    }
    return PrintObject::of(
        GolfCompetitionPrintObject(overallStandings->isChecked(), std::move(results), std::move(cards)));
}

} // namespace golf

#include "moc_StandardCompetitionPrintOptions.cpp"
