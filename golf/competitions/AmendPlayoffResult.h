#pragma once

#include "golf/competitions/CompetitionDialogTraits.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardPlayerListBoxPanel;
class StandardTextArea;

// The play-off question of a tied place ("First Place Playoff", "Second
// Place Playoff"): the tied players in a "Player Name" chooser; "OK"
// records the chosen winner in the competition, "Cancel" records nothing.
// Shown at the screen's top left, without Help.
class AmendPlayoffResult final : public RecordDialog<PlayoffDialogTraits>
{
    Q_OBJECT
public:
    // `round` 0: the place in the competition as a whole; `place` 1 or 2.
    AmendPlayoffResult(QWidget *frame, const QString &title, Modality modal, GolfCompetitionPtr competition,
        int round, int place, GolfPlayerListPtr options);

protected:
    GolfCompetition *display(const GolfCompetitionPtr &stored) override { return stored.get(); }
    std::optional<ErrorMessage> commitOwn(GolfCompetition &competition) override;

private:
    friend struct platform::Children<AmendPlayoffResult>;

    GolfPlayerListPtr options;
    int place;
    int round;
    StandardPlayerListBoxPanel *PlayerList;
    StandardTextArea *jTextArea1;
};

} // namespace golf
