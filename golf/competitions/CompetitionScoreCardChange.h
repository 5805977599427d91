#pragma once

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardCard;

// What the amend and delete competition card dialogs share: one stored card
// shown on the score-card panel with its competition, an action button and
// "Cancel". The competition is the one given, or the file's competition the
// card names.
class CompetitionScoreCardChange : public StandardDialog
{
    Q_OBJECT
public:
    StandardCard *getCardPanel() const { return CardDetails; }
    StandardButton *getCancelButton() const { return Cancel; }
    const GolfCardPtr &getCard() const { return Card; }
    // None when the card's competition is not in the file.
    const GolfCompetitionPtr &getCompetition() const { return Competition; }

public slots:
    void Cancel_actionPerformed();

protected:
    CompetitionScoreCardChange(QWidget *frame, int x, int y, GolfFilePtr file, GolfCompetitionPtr competition,
        GolfCardPtr card, const QString &title, const QString &helpID, DialogMode mode,
        const QString &commitText);

    // Closes on success, else shows the reason and stays open.
    void finish(bool done, const ErrorMessage &error);

    GolfFilePtr currentFile;
    GolfCompetitionPtr Competition;
    GolfCardPtr Card;
    StandardCard *CardDetails;
    StandardButton *commitButton;
    StandardButton *Cancel;
};

} // namespace golf
