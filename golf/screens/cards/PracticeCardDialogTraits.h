#pragma once

#include "golf/model/GolfCard.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/screens/cards/StandardCardListBox.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/shell/GolfFile.h"

#include <QWidget>

namespace golf {

// The selection bar of the practice card dialogs: a player with practice
// cards and one of his cards, 540 x 40.
class PracticeCardChooser : public QWidget
{
public:
    explicit PracticeCardChooser(QWidget *parent);

    void setBounds(int x, int y);
    StandardPlayerListBox *getPlayerBox() const { return playerBox; }
    StandardCardListBox *getCardBox() const { return cardBox; }

    // The players the bar offers, set by the dialog before it starts.
    GolfPlayerListPtr players;

private:
    StandardPlayerListBox *playerBox;
    StandardCardListBox *cardBox;
};

// The record kind of the practice card dialogs (see RecordDialog): the
// card chosen in the bar's card box, which the player box fills.
struct PracticeCardDialogTraits
{
    using Record = GolfCard;
    using Ptr = GolfCardPtr;
    using Chooser = PracticeCardChooser;

    static StandardComboBox *box(Chooser &chooser) { return chooser.getCardBox(); }
    static const GolfCardListPtr &list(const GolfFile &file) { return file.getCardList(); }
    // Filling the players chooses the first and his first card.
    static void offer(Chooser &chooser, const GolfFile &)
    {
        chooser.getPlayerBox()->setListBoxEntries(chooser.players);
    }
    static Ptr chosen(Chooser &chooser) { return chooser.getCardBox()->getSelectedCard(); }
};

} // namespace golf
