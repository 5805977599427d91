#include "golf/competitions/CompetitionScoreCardChange.h"

#include "golf/competitions/CompetitionScoreCardRules.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

CompetitionScoreCardChange::CompetitionScoreCardChange(QWidget *frame, int x, int y, GolfFilePtr file,
    GolfCompetitionPtr competition, GolfCardPtr card, const QString &title, const QString &helpID,
    DialogMode mode, const QString &commitText)
    : StandardDialog(frame, title, Modality::Modal, helpID)
    , currentFile(std::move(file))
    , Card(std::move(card))
    , CardDetails(new StandardCard(
          frame, mode, currentFile->getCompetitionList(), StandardCard::CardType::Competition, this))
    , commitButton(new StandardButton(commitText, this))
    , Cancel(new StandardButton(QStringLiteral("Cancel"), this))
{
    if (Card)
        Competition = CompetitionScoreCardRules::competitionOf(*currentFile, competition, *Card);
    CardDetails->setBounds(QRect(0, 0, StandardCard::WIDTH, StandardCard::HEIGHT));
    commitButton->setBounds(205, 475, 60, StandardButton::HEIGHT);
    Cancel->setBounds(275, 475, 60, StandardButton::HEIGHT);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    if (Card)
        CardDetails->setCard(*Card, Competition);
    connect(Cancel, &QAbstractButton::clicked, this, &CompetitionScoreCardChange::Cancel_actionPerformed);
}

void CompetitionScoreCardChange::finish(bool done, const ErrorMessage &error)
{
    if (!done) {
        ErrorBox::selectedOption(this, x(), y(), error, ErrorBox::OK_BOX);
        return;
    }
    accept();
}

void CompetitionScoreCardChange::Cancel_actionPerformed()
{
    reject();
}

} // namespace golf
