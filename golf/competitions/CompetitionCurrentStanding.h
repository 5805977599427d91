#pragma once

#include "golf/competitions/CompetitionDialogTraits.h"
#include "golf/competitions/StandardCompetitionListBoxPanel.h"
#include "golf/model/GolfCompetition.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardStrokeplayCompetitionStandings;

// "Administer Competition": the administration panel of one stroke-play or
// stableford competition of the file. Given none, a "Competition Name"
// chooser above the panel picks it, starting with the file's first. There
// is no Cancel: every change is made on the file's competition at once.
class CompetitionCurrentStanding final : public RecordDialog<CompetitionDialogTraits>
{
    Q_OBJECT
    friend struct platform::Children<CompetitionCurrentStanding>;

    // None when a competition was given.
    StandardCompetitionListBoxPanel *getCompetitionSelectionPanel() const { return getChooser(); }

public:
    // Placed at (x + 20, y + 20); the caller marks the file changed, shows
    // the dialog and refreshes afterwards.
    CompetitionCurrentStanding(
        QWidget *frame, int x, int y, GolfFilePtr file, GolfCompetitionPtr competition);

    // The competition given or chosen; none while the file has none.
    const GolfCompetitionPtr &getCompetition() const { return getRecord(); }

protected:
    GolfCompetition *display(const GolfCompetitionPtr &shown) override;

private:
    StandardStrokeplayCompetitionStandings *currentStandings;
};

} // namespace golf
