#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardCard;
class StandardFramePanel;
class StandardLabel;
class StandardPanel;
class StandardRoundListBox;

// "Add Competition Card": a competitor's card of one of the competition's
// open rounds, entered on the score-card panel as a copy of the round card
// and added to the competition's cards; then every card of the player is
// given his handicap again. The "Round" chooser offers the rounds above the
// completed ones that still lack a card, the player chooser the competitors
// without a card for the chosen round.
class CompetitionScoreCardNew : public StandardDialog
{
    Q_OBJECT
public:
    // Placed at (x + 40, y + 40) over the file's competition; the caller
    // shows it.
    CompetitionScoreCardNew(QWidget *frame, int x, int y, GolfFilePtr file, GolfCompetitionPtr competition);

    StandardCard *getCardPanel() const { return CardDetails; }
    StandardRoundListBox *getRoundBox() const { return round; }
    StandardButton *getAddButton() const { return add; }
    StandardButton *getCancelButton() const { return Cancel; }

public slots:
    void add_actionPerformed();
    void Round_actionPerformed(const QString &command);
    void PlayerName_actionPerformed(const QString &command);
    void Cancel_actionPerformed();

private:
    GolfFilePtr currentFile;
    GolfCompetitionPtr Competition;
    StandardFramePanel *outerPanel;
    StandardPanel *innerPanel;
    StandardLabel *roundLab;
    StandardRoundListBox *round;
    StandardCard *CardDetails;
    StandardButton *add;
    StandardButton *Cancel;
    bool playerChosen = false;
};

} // namespace golf
