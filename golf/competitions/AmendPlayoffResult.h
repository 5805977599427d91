#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

class StandardButton;
class StandardPlayerListBoxPanel;
class StandardTextArea;

// The play-off question of a tied place ("First Place Playoff", "Second
// Place Playoff"): the tied players in a "Player Name" chooser; "OK"
// records the chosen winner in the competition, "Cancel" records nothing.
// Shown at the screen's top left, without Help.
class AmendPlayoffResult : public StandardDialog
{
    Q_OBJECT
public:
    // `round` 0: the place in the competition as a whole; `place` 1 or 2.
    AmendPlayoffResult(QWidget *frame, const QString &title, Modality modal, GolfCompetitionPtr competition,
        int round, int place, GolfPlayerListPtr options);

public slots:
    void OK_actionPerformed();

private:
    friend struct Children<AmendPlayoffResult>;

    GolfCompetitionPtr competition;
    GolfPlayerListPtr options;
    int place;
    int round;
    StandardPlayerListBoxPanel *PlayerList;
    StandardTextArea *jTextArea1;
    StandardButton *OK;
    StandardButton *Cancel;
};

} // namespace golf
