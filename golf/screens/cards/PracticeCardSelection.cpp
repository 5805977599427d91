/*
 * Holds what the dialogs for existing practice cards share: a bar with a player box and a card box
 * above a score-card panel. Choosing a player fills the card box with his cards, and the card
 * chosen there is shown on the panel through display. Derived classes say what happens on commit
 * and may add to the display in cardChosen.
 */
#include "golf/screens/cards/PracticeCardSelection.h"

#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/cards/StandardCardListBox.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardLabel.h"

namespace golf {

PracticeCardChooser::PracticeCardChooser(QWidget *parent)
    : QWidget(parent)
{
    auto *selectPanel = new StandardPanel(this);
    selectPanel->setGeometry(5, 5, 530, 30);
    auto *nameLab = new StandardLabel(QStringLiteral("Player"), selectPanel);
    nameLab->setBounds(5, 7, 50, 15);
    playerBox = new StandardPlayerListBox(selectPanel);
    playerBox->setBounds(60, 5, 210, 20);
    auto *cardLab = new StandardLabel(QStringLiteral("Card"), selectPanel);
    cardLab->setBounds(275, 7, 50, 15);
    cardBox = new StandardCardListBox(selectPanel);
    cardBox->setBounds(330, 5, 190, 20);
}

// Only the place is free; the size is fixed so that the inner panel of 530 x 30 keeps a margin of
// 5.
void PracticeCardChooser::setBounds(int x, int y)
{
    setGeometry(x, y, 540, 40);
}

// The file has been moved into the base by the time the members are set up, so they read it
// through getFile().
PracticeCardSelection::PracticeCardSelection(QWidget *owner, int x, int y, GolfFilePtr currentFile,
    const QString &title, const QString &helpID, DialogMode mode, const QString &commitText)
    : RecordDialog(owner, title, Modality::Modal, QPoint(x + 40, y + 40), std::move(currentFile), nullptr,
        { .helpID = helpID, .chooserAt = QPoint(0, 0) })
    , ValidPlayerList(getFile()->getPlayerList()->getPlayersWithPracticeCards(*getFile()->getCardList()))
    , cardDetails(new StandardCard(
          owner, mode, getFile()->getCompetitionList(), StandardCard::CardType::Practice, this))
    , PlayerSelection(getChooser()->getPlayerBox())
    , cardSelection(getChooser()->getCardBox())
{
    cardDetails->setBounds(QRect(0, 50, StandardCard::WIDTH, StandardCard::HEIGHT));
    addButtons({ .action = commitText,
        .actionBounds = QRect(205, 525, 60, 25),
        .cancelBounds = QRect(275, 525, 60, 25) });
    cardDetails->CopyCard();
    // The bar offers these players when the dialog starts, so they must be set before a derived
    // constructor calls start.
    getChooser()->players = ValidPlayerList;
    // The player's cards fill the card box, which chooses the first.
    connect(PlayerSelection, &StandardComboBox::actionPerformed, this,
        &PracticeCardSelection::PCAName_actionPerformed);
}

GolfCard *PracticeCardSelection::display(const GolfCardPtr &stored)
{
    cardDetails->setCard(*stored, nullptr);
    // Called after the panel has taken the card, so that an override can add to what is shown.
    cardChosen(stored);
    return cardDetails->getCard().get();
}

void PracticeCardSelection::PCAName_actionPerformed(const QString &command)
{
    if (command != QStringLiteral("comboBoxChanged"))
        return;
    const GolfPlayerPtr player = PlayerSelection->getSelectedPlayer();
    if (!player)
        return;
    // Kept as a member because chooseCard looks up positions in the same list that fills the box.
    PlayerCardList = std::make_shared<GolfCardList>(*player, *getFile()->getCardList());
    cardSelection->setListBoxEntries(PlayerCardList);
}

// Selects a given card from code and returns whether it is now the chosen one. A null card, a
// player the box does not offer or a card outside his list gives false.
bool PracticeCardSelection::chooseCard(const GolfCardPtr &card)
{
    if (!card)
        return false;
    // The player goes first, as the change of player is what fills PlayerCardList through
    // PCAName_actionPerformed.
    PlayerSelection->setSelectedPlayer(card->getPlayer().get());
    if (PlayerSelection->getSelectedPlayer() != card->getPlayer() || !PlayerCardList)
        return false;
    const auto &cards = PlayerCardList->items();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i] == card) {
            // List and box share one order, so the third card, i = 2, is entry 2 of the box. The
            // line below confirms it by asking the box.
            cardSelection->setCurrentIndex(int(i));
            return cardSelection->getSelectedCard() == card;
        }
    }
    return false;
}

} // namespace golf

#include "moc_PracticeCardSelection.cpp"
