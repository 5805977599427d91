#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardCard;

// "Amend Competition Round": one round card of the competition edited as a
// copy on the score-card panel in template form; "Amend" gives the round
// card the copy's values and puts the round list back in date order.
class CompetitionCardAmend : public StandardDialog
{
    Q_OBJECT

public:
    CompetitionCardAmend(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfFilePtr currentFile, GolfCompetitionPtr competition, int CardNo);

    StandardCard *getCardPanel() const { return cardDisp; }
    StandardButton *getAmendButton() const { return amendButton; }
    StandardButton *getCancelButton() const { return cancelButton; }

public slots:
    void jButton2_actionPerformed();
    void jButton1_actionPerformed();

private:
    GolfFilePtr currentFile;
    GolfCompetitionPtr competition;
    int CardNo;
    StandardCard *cardDisp;
    StandardButton *amendButton;
    StandardButton *cancelButton;
};

} // namespace golf
