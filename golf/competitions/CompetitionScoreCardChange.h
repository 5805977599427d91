#pragma once

#include "golf/competitions/CompetitionDialogTraits.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardCard;

// What the amend and delete competition card dialogs share: one stored card
// shown on the score-card panel with its competition, an action button and
// "Cancel" (see RecordDialog). The competition is the one given, or the
// file's competition the card names. The final subclass commits the card
// and ends its constructor with start(*this, Layout::PlaceThenShow).
class CompetitionScoreCardChange : public RecordDialog<CompetitionCardDialogTraits>
{
    Q_OBJECT
public:
    const GolfCardPtr &getCard() const { return getRecord(); }
    // None when the card's competition is not in the file.
    const GolfCompetitionPtr &getCompetition() const { return Competition; }

protected:
    CompetitionScoreCardChange(QWidget *frame, int x, int y, GolfFilePtr file, GolfCompetitionPtr competition,
        GolfCardPtr card, const QString &title, const QString &helpID, DialogMode mode,
        const QString &commitText);

    GolfCard *display(const GolfCardPtr &stored) override;

    StandardCard *getCardPanel() const { return CardDetails; }

private:
    friend struct platform::Children<CompetitionScoreCardChange>;

    GolfCompetitionPtr Competition;
    StandardCard *CardDetails;
};

} // namespace golf
