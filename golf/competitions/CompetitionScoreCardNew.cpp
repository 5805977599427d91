/*
 * Builds a new competition card in steps driven by two choosers. Choosing a round fills the player
 * chooser; choosing a player copies the round card into the panel, gives it the player and
 * multiplier, and shows it as the record. On commit that same panel card goes into the
 * competition. The playerChosen flag links these steps: a new round clears it, and a completed
 * player choice sets it.
 */
#include "golf/competitions/CompetitionScoreCardNew.h"

#include "golf/competitions/CompetitionScoreCardRules.h"
#include "golf/competitions/StandardRoundListBox.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardLabel.h"

namespace golf {

// The file must not be null, as its competition list is read here. It is copied to the base, not
// moved, because CardDetails still needs it afterwards.
CompetitionScoreCardNew::CompetitionScoreCardNew(
    QWidget *frame, int x, int y, GolfFilePtr file, GolfCompetitionPtr competition)
    : RecordDialog(frame, QStringLiteral("Add Competition Card"), Modality::Modal, QPoint(x + 40, y + 40),
        file, std::make_shared<GolfCard>(), { QStringLiteral("StrokePlayCardAdd"), QPoint() })
    , Competition(std::move(competition))
    , outerPanel(new StandardFramePanel(this))
    , innerPanel(new StandardPanel(outerPanel))
    , roundLab(new StandardLabel(QStringLiteral("Round"), innerPanel))
    , round(new StandardRoundListBox(innerPanel))
    , CardDetails(new StandardCard(
          frame, DialogMode::Add, file->getCompetitionList(), StandardCard::CardType::Competition, this))
{
    outerPanel->setGeometry(0, 0, StandardCard::WIDTH, 40);
    innerPanel->setGeometry(5, 5, StandardCard::WIDTH - 10, 30);
    // Wide enough for a round on a course of a 40-character name.
    roundLab->setBounds(5, 7, 40, 15);
    round->setBounds(50, 5, 475, 20);
    CardDetails->setBounds(QRect(0, 50, StandardCard::WIDTH, StandardCard::HEIGHT));
    addButtons({ QStringLiteral("Add"), QRect(205, 525, 60, StandardButton::HEIGHT),
        QRect(275, 525, 60, StandardButton::HEIGHT) });
    CardDetails->clearPlayerChoice();
    start(*this, Layout::PlaceThenShow);

    // Both slots are connected before the rounds are filled in, since that filling makes the first
    // selection; connected later, they would miss it and no players would be offered.
    connect(round, &StandardComboBox::actionPerformed, this, &CompetitionScoreCardNew::Round_actionPerformed);
    connect(
        CardDetails, &StandardCard::playerChosen, this, &CompetitionScoreCardNew::PlayerName_actionPerformed);
    // Filling selects the first open round, which chooses its first player.
    if (Competition)
        round->setListBoxEntries(Competition->getNoneCompleteRounds());
}

GolfCard *CompetitionScoreCardNew::display(const GolfCardPtr &)
{
    // The card passed in is ignored. The pointer is taken after CopyCard, so it names whichever
    // card the panel then holds, and commit receives that card as its copy.
    CardDetails->CopyCard();
    return CardDetails->getCard().get();
}

void CompetitionScoreCardNew::Round_actionPerformed(const QString &command)
{
    if (command != QLatin1String("comboBoxChanged"))
        return;
    const GolfCardPtr roundCard = round->getSelectedCard();
    if (!roundCard || !Competition)
        return;
    // Cleared before the players are filled in, because filling can select one at once and set the
    // flag again. Clearing it afterwards would make commit refuse a player who is visibly chosen.
    playerChosen = false;
    CardDetails->setPlayerEntries(Competition->getNoneCompletePlayers(*roundCard));
}

void CompetitionScoreCardNew::PlayerName_actionPerformed(const QString &command)
{
    if (command != QLatin1String("comboBoxChanged"))
        return;
    const GolfCardPtr roundCard = round->getSelectedCard();
    const GolfPlayerPtr player = CardDetails->getSelectedPlayer();
    if (!roundCard || !player || !Competition)
        return;
    CardDetails->setCard(*roundCard, Competition);
    CardDetails->setPlayer(player, *getFile()->getCardList(), *getFile()->getHandicapResetList());
    // getCard() must be read after setCard has put in the round's copy; set earlier, the
    // multiplier would land on the card being replaced.
    CardDetails->getCard()->getHoles()->setMultiplier(Competition->getHcapMultiplier());
    // The panel now holds a copy of the round card: shown again, it is the
    // card the action adds.
    showRecord(getRecord());
    playerChosen = true;
}

std::optional<ErrorMessage> CompetitionScoreCardNew::commit(GolfCard &copy, GolfFile &file)
{
    // Competition is tested first, so a dialog without one reports a missing round and never
    // reaches the dereference below.
    if (const std::optional<ErrorMessage> missing
        = CompetitionScoreCardRules::missingChoice(Competition && round->getSelectedCard(), playerChosen))
        return missing;
    // The rules need a shared pointer to store, so the panel's card is passed instead of the
    // reference. Both must be one object, or the values in the copy would not be those added.
    Q_ASSERT(CardDetails->getCard().get() == &copy);
    ErrorMessage error;
    if (!CompetitionScoreCardRules::add(file, *Competition, CardDetails->getCard(), error))
        return error;
    return std::nullopt;
}

} // namespace golf

#include "moc_CompetitionScoreCardNew.cpp"
