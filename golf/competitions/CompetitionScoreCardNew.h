#pragma once

#include "golf/competitions/CompetitionDialogTraits.h"
#include "golf/model/GolfCompetition.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

namespace golf {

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
class CompetitionScoreCardNew final : public RecordDialog<CompetitionCardDialogTraits>
{
    Q_OBJECT
public:
    // Placed at (x + 40, y + 40) over the file's competition; the caller
    // shows it.
    CompetitionScoreCardNew(QWidget *frame, int x, int y, GolfFilePtr file, GolfCompetitionPtr competition);

public slots:
    void Round_actionPerformed(const QString &command);
    void PlayerName_actionPerformed(const QString &command);

protected:
    // The new card is the panel's own card, a copy of the round card once a
    // player is chosen.
    GolfCard *display(const GolfCardPtr &fresh) override;
    std::optional<ErrorMessage> commit(GolfCard &copy, GolfFile &file) override;

private:
    friend struct platform::Children<CompetitionScoreCardNew>;

    GolfCompetitionPtr Competition;
    StandardFramePanel *outerPanel;
    StandardPanel *innerPanel;
    StandardLabel *roundLab;
    StandardRoundListBox *round;
    StandardCard *CardDetails;
    bool playerChosen = false;
};

} // namespace golf
