#include "golf/competitions/CompetitionCardAmend.h"

#include "golf/competitions/CompetitionCommitRules.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/HelpKey.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

CompetitionCardAmend::CompetitionCardAmend(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfCompetitionPtr c, int cardNo)
    : StandardDialog(frame, title, modal, QString())
    , currentFile(std::move(file))
    , competition(std::move(c))
    , CardNo(cardNo)
    , cardDisp(new StandardCard(frame, DialogMode::Amend, currentFile->getCompetitionList(),
          StandardCard::CardType::Template, this))
    , amendButton(new StandardButton(QStringLiteral("Amend"), this))
    , cancelButton(new StandardButton(QStringLiteral("Cancel"), this))
{
    cardDisp->setBounds(QRect(0, 0, StandardCard::WIDTH, StandardCard::HEIGHT));
    amendButton->setBounds(205, 475, 60, StandardButton::HEIGHT);
    cancelButton->setBounds(275, 475, 60, StandardButton::HEIGHT);
    // No Help button on this screen: F1 alone opens its page.
    new HelpKey(*this, QStringLiteral("CompetitionRoundNew"));
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    const GolfCardList &rounds = *competition->getCompRoundList();
    if (CardNo >= 0 && CardNo < rounds.size()) {
        const GolfCard &round = *rounds.items().at(std::size_t(CardNo));
        cardDisp->setCard(round,
            CompetitionCommitRules::find(*currentFile->getCompetitionList(), round.getCompetitionRef()));
    }
    cardDisp->setCompetition(competition);
    cardDisp->CopyCard();

    connect(amendButton, &QAbstractButton::clicked, this, &CompetitionCardAmend::jButton1_actionPerformed);
    connect(cancelButton, &QAbstractButton::clicked, this, &CompetitionCardAmend::jButton2_actionPerformed);
}

void CompetitionCardAmend::jButton1_actionPerformed()
{
    GolfCardList &rounds = *competition->getCompRoundList();
    if (CardNo >= 0 && CardNo < rounds.size())
        rounds.items().at(std::size_t(CardNo))->amend(*cardDisp->getCard(), rounds);
    accept();
}

void CompetitionCardAmend::jButton2_actionPerformed()
{
    reject();
}

} // namespace golf
