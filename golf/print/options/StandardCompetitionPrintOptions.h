#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/print/StandardPrintable.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

#include <vector>

namespace golf {

class StandardCheckBox;
class StandardLabel;
class StandardPanel;

// What to print of a stroke-play competition: the overall standings, and
// per round its result (once the round is complete) and its blank score
// cards (for rounds still to play), joined by connector lines.
class StandardCompetitionPrintOptions : public StandardFramePanel, public PrintOptionPanel
{
    Q_OBJECT

public:
    explicit StandardCompetitionPrintOptions(GolfCompetitionPtr competition);

    QWidget *getPanel() override { return this; }
    // A GolfCompetitionPrintObject of the boxes' state now.
    PrintObject getPrintObject() const override;

private:
    friend struct platform::Children<StandardCompetitionPrintOptions>;

    StandardCheckBox *getRoundResult(int i) const { return roundResult.at(std::size_t(i)); }
    StandardCheckBox *getRoundCards(int i) const { return roundCards.at(std::size_t(i)); }

    StandardPanel *roundsPanel;
    StandardCheckBox *overallStandings;
    GolfCompetitionPtr competition;
    std::vector<StandardLabel *> round;
    StandardLabel *competitionLabel;
    std::vector<StandardCheckBox *> roundCards;
    std::vector<StandardCheckBox *> roundResult;
};

} // namespace golf
