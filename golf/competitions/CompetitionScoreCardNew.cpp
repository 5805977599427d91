#include "golf/competitions/CompetitionScoreCardNew.h"

#include "golf/competitions/CompetitionScoreCardRules.h"
#include "golf/competitions/StandardRoundListBox.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardLabel.h"

namespace golf {

CompetitionScoreCardNew::CompetitionScoreCardNew(
    QWidget *frame, int x, int y, GolfFilePtr file, GolfCompetitionPtr competition)
    : StandardDialog(
        frame, QStringLiteral("Add Competition Card"), Modality::Modal, QStringLiteral("StrokePlayCardAdd"))
    , currentFile(std::move(file))
    , Competition(std::move(competition))
    , outerPanel(new StandardFramePanel(this))
    , innerPanel(new StandardPanel(outerPanel))
    , roundLab(new StandardLabel(QStringLiteral("Round"), innerPanel))
    , round(new StandardRoundListBox(innerPanel))
    , CardDetails(new StandardCard(frame, DialogMode::Add, currentFile->getCompetitionList(),
          StandardCard::CardType::Competition, this))
    , add(new StandardButton(QStringLiteral("Add"), this))
    , Cancel(new StandardButton(QStringLiteral("Cancel"), this))
{
    outerPanel->setGeometry(0, 0, StandardCard::WIDTH, 40);
    innerPanel->setGeometry(5, 5, StandardCard::WIDTH - 10, 30);
    // Wide enough for a round on a course of a 40-character name.
    roundLab->setBounds(5, 7, 40, 15);
    round->setBounds(50, 5, 475, 20);
    CardDetails->setBounds(QRect(0, 50, StandardCard::WIDTH, StandardCard::HEIGHT));
    add->setBounds(205, 525, 60, StandardButton::HEIGHT);
    Cancel->setBounds(275, 525, 60, StandardButton::HEIGHT);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    CardDetails->clearPlayerChoice();
    CardDetails->CopyCard();

    connect(round, &StandardComboBox::actionPerformed, this, &CompetitionScoreCardNew::Round_actionPerformed);
    connect(
        CardDetails, &StandardCard::playerChosen, this, &CompetitionScoreCardNew::PlayerName_actionPerformed);
    connect(add, &QAbstractButton::clicked, this, &CompetitionScoreCardNew::add_actionPerformed);
    connect(Cancel, &QAbstractButton::clicked, this, &CompetitionScoreCardNew::Cancel_actionPerformed);
    // Filling selects the first open round, which chooses its first player.
    if (Competition)
        round->setListBoxEntries(Competition->getNoneCompleteRounds());
}

void CompetitionScoreCardNew::Round_actionPerformed(const QString &command)
{
    if (command != QLatin1String("comboBoxChanged"))
        return;
    const GolfCardPtr roundCard = round->getSelectedCard();
    if (!roundCard || !Competition)
        return;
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
    CardDetails->setPlayer(player, *currentFile->getCardList(), *currentFile->getHandicapResetList());
    CardDetails->getCard()->getHoles()->setMultiplier(Competition->getHcapMultiplier());
    CardDetails->CopyCard();
    playerChosen = true;
}

void CompetitionScoreCardNew::add_actionPerformed()
{
    if (const std::optional<ErrorMessage> missing
        = CompetitionScoreCardRules::missingChoice(Competition && round->getSelectedCard(), playerChosen)) {
        ErrorBox::selectedOption(this, this->x(), this->y(), *missing, ErrorBox::OK_BOX);
        return;
    }
    ErrorMessage error;
    if (!CompetitionScoreCardRules::add(*currentFile, *Competition, CardDetails->getCard(), error)) {
        ErrorBox::selectedOption(this, this->x(), this->y(), error, ErrorBox::OK_BOX);
        return;
    }
    accept();
}

void CompetitionScoreCardNew::Cancel_actionPerformed()
{
    reject();
}

} // namespace golf
