#pragma once

#include "golf/competitions/CompetitionChoiceDialog.h"
#include "golf/competitions/StandardCompetitionListBoxPanel.h"
#include "golf/model/GolfCompetition.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardStrokeplayCompetitionStandings;

// "Administer Competition": the administration panel of one stroke-play or
// stableford competition of the file. Given none, a "Competition Name"
// chooser above the panel picks it, starting with the file's first. There
// is no Cancel: every change is made on the file's competition at once.
class CompetitionCurrentStanding : public CompetitionChoiceDialog<StandardCompetitionListBoxPanel>
{
    Q_OBJECT
public:
    // Placed at (x + 20, y + 20); the caller marks the file changed, shows
    // the dialog and refreshes afterwards.
    CompetitionCurrentStanding(
        QWidget *frame, int x, int y, GolfFilePtr file, GolfCompetitionPtr competition);

    // None when a competition was given.
    StandardCompetitionListBoxPanel *getCompetitionSelectionPanel() const { return getChooser(); }
    StandardStrokeplayCompetitionStandings *getStandings() const { return currentStandings; }

protected:
    void showCompetition(const GolfCompetitionPtr &shown) override;

private:
    StandardStrokeplayCompetitionStandings *currentStandings;
};

} // namespace golf
