#include "golf/screens/cards/PracticeCardSelection.h"

#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/cards/StandardCardListBox.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardLabel.h"

namespace golf {

PracticeCardSelection::PracticeCardSelection(QWidget *owner, int x, int y, GolfFilePtr currentFile,
    const QString &title, const QString &helpID, DialogMode mode, const QString &commitText)
    : StandardDialog(owner, title, Modality::Modal, helpID)
    , file(std::move(currentFile))
    , cardDetails(
          new StandardCard(owner, mode, file->getCompetitionList(), StandardCard::CardType::Practice, this))
    , commitButton(new StandardButton(commitText, this))
    , cancelButton(new StandardButton(QStringLiteral("Cancel"), this))
{
    auto *selectOuter = new QWidget(this);
    selectOuter->setGeometry(0, 0, 540, 40);
    auto *selectPanel = new StandardPanel(selectOuter);
    selectPanel->setGeometry(5, 5, 530, 30);
    auto *nameLab = new StandardLabel(QStringLiteral("Player"), selectPanel);
    nameLab->setBounds(5, 7, 50, 15);
    PlayerSelection = new StandardPlayerListBox(selectPanel);
    PlayerSelection->setBounds(60, 5, 210, 20);
    auto *cardLab = new StandardLabel(QStringLiteral("Card"), selectPanel);
    cardLab->setBounds(275, 7, 50, 15);
    cardSelection = new StandardCardListBox(selectPanel);
    cardSelection->setBounds(330, 5, 190, 20);
    cardDetails->setBounds(QRect(0, 50, StandardCard::WIDTH, StandardCard::HEIGHT));
    commitButton->setBounds(205, 525, 60, 25);
    cancelButton->setBounds(275, 525, 60, 25);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    ValidPlayerList = file->getPlayerList()->getPlayersWithPracticeCards(*file->getCardList());
    cardDetails->CopyCard();

    connect(PlayerSelection, &StandardComboBox::actionPerformed, this,
        &PracticeCardSelection::PCAName_actionPerformed);
    connect(cardSelection, &StandardComboBox::actionPerformed, this,
        &PracticeCardSelection::PCADate_actionPerformed);
    connect(commitButton, &QAbstractButton::clicked, this, [this] { commit(); });
    connect(
        cancelButton, &QAbstractButton::clicked, this, &PracticeCardSelection::cancelButton_actionPerformed);
    PlayerSelection->setListBoxEntries(ValidPlayerList);
}

void PracticeCardSelection::PCAName_actionPerformed(const QString &command)
{
    if (command != QStringLiteral("comboBoxChanged"))
        return;
    const GolfPlayerPtr player = PlayerSelection->getSelectedPlayer();
    if (!player)
        return;
    PlayerCardList = std::make_shared<GolfCardList>(*player, *file->getCardList());
    cardSelection->setListBoxEntries(PlayerCardList);
}

void PracticeCardSelection::PCADate_actionPerformed(const QString &command)
{
    if (command != QStringLiteral("comboBoxChanged"))
        return;
    const GolfCardPtr chosen = cardSelection->getSelectedCard();
    if (!chosen)
        return;
    cardDetails->setCard(*chosen, nullptr);
    cardChosen(chosen);
}

bool PracticeCardSelection::chooseCard(const GolfCardPtr &card)
{
    if (!card)
        return false;
    PlayerSelection->setSelectedPlayer(card->getPlayer().get());
    if (PlayerSelection->getSelectedPlayer() != card->getPlayer() || !PlayerCardList)
        return false;
    const auto &cards = PlayerCardList->items();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i] == card) {
            cardSelection->setCurrentIndex(int(i));
            return cardSelection->getSelectedCard() == card;
        }
    }
    return false;
}

void PracticeCardSelection::cancelButton_actionPerformed()
{
    reject();
}

} // namespace golf
