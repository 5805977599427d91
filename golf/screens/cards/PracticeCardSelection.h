#pragma once

#include "golf/model/GolfCardList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/screens/cards/PracticeCardDialogTraits.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardCard;

// What the amend and delete dialogs of practice cards share: the selection
// bar of a player with practice cards and one of his cards, the score-card
// panel that shows a copy of the chosen card, and the commit and "Cancel"
// buttons (see RecordDialog). The final subclass starts the dialog.
class PracticeCardSelection : public RecordDialog<PracticeCardDialogTraits>
{
    Q_OBJECT
public:
    // Chooses this very card and its player, as the user would; false when
    // it is none of the file's practice cards.
    bool chooseCard(const GolfCardPtr &card);

public slots:
    void PCAName_actionPerformed(const QString &command);

protected:
    PracticeCardSelection(QWidget *owner, int x, int y, GolfFilePtr file, const QString &title,
        const QString &helpID, DialogMode mode, const QString &commitText);

    GolfCard *display(const GolfCardPtr &stored) override;
    // A card was chosen and is on the panel.
    virtual void cardChosen(const GolfCardPtr &) { }

    GolfPlayerListPtr ValidPlayerList;
    GolfCardListPtr PlayerCardList;
    StandardCard *cardDetails;
    StandardPlayerListBox *PlayerSelection;
    StandardCardListBox *cardSelection;

private:
    friend struct platform::Children<PracticeCardSelection>;
};

} // namespace golf
