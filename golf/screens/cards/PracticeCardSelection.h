#pragma once

#include "golf/model/GolfCardList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardCard;
class StandardCardListBox;
class StandardPlayerListBox;

// What the amend and delete dialogs of practice cards share: the selection
// bar of a player with practice cards and one of his cards, the score-card
// panel that shows the chosen card, and the commit and "Cancel" buttons.
class PracticeCardSelection : public StandardDialog
{
    Q_OBJECT
public:
    StandardCard *getCardPanel() const { return cardDetails; }
    StandardPlayerListBox *getPlayerSelection() const { return PlayerSelection; }
    StandardCardListBox *getCardSelection() const { return cardSelection; }
    StandardButton *getCommitButton() const { return commitButton; }
    StandardButton *getCancelButton() const { return cancelButton; }
    // Chooses this very card and its player, as the user would; false when
    // it is none of the file's practice cards.
    bool chooseCard(const GolfCardPtr &card);

public slots:
    void PCAName_actionPerformed(const QString &command);
    void PCADate_actionPerformed(const QString &command);
    void cancelButton_actionPerformed();

protected:
    PracticeCardSelection(QWidget *owner, int x, int y, GolfFilePtr file, const QString &title,
        const QString &helpID, DialogMode mode, const QString &commitText);

    virtual void commit() = 0;
    // A card was chosen and is on the panel.
    virtual void cardChosen(const GolfCardPtr &) { }

    GolfFilePtr file;
    GolfPlayerListPtr ValidPlayerList;
    GolfCardListPtr PlayerCardList;
    StandardCard *cardDetails;
    StandardPlayerListBox *PlayerSelection;
    StandardCardListBox *cardSelection;
    StandardButton *commitButton;
    StandardButton *cancelButton;
};

} // namespace golf
