#include "golf/competitions/matchplay/MatchPlayCompetitionAmend.h"

#include "golf/competitions/matchplay/MatchPlayCommitRules.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetition.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionListBox.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionListBoxPanel.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

MatchPlayCompetitionAmend::MatchPlayCompetitionAmend(
    QWidget *frame, const QString &title, int x, int y, GolfFilePtr file, GolfMatchPlayCompetitionPtr given)
    : CompetitionCommitDialog(frame, title, Modality::Modal, file, std::move(given),
        { QStringLiteral("MatchPlayAmend"), QPoint(0, 0) }, &GolfFile::getMatchPlayCompetitionList,
        { DialogMode::Amend, QStringLiteral("Amend"), QRect(165, 455, 70, 26), QRect(245, 455, 70, 26) })
    , resetButton(new StandardButton(QStringLiteral("Reset Competition"), this))
{
    resetButton->setBounds(405, 0, 150, 26);
    offerCompetitions();
    // Opened for a competition the reset is offered whether or not it is drawn.
    if (!getShowListBox())
        resetButton->setEnabled(true);
    else if (!getCompetition())
        resetButton->setEnabled(false);

    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);
    connect(resetButton, &QAbstractButton::clicked, this,
        &MatchPlayCompetitionAmend::resetButton_actionPerformed);
}

void MatchPlayCompetitionAmend::showCompetition(const GolfMatchPlayCompetitionPtr &shown)
{
    resetButton->setEnabled(shown->getCompetitionDrawn());
    getEditor()->setCompetition(shown->clone());
}

std::optional<ErrorMessage> MatchPlayCompetitionAmend::commit(
    const GolfMatchPlayCompetitionPtr &competition, GolfFile &file)
{
    return MatchPlayCommitRules::amend(
        *file.getMatchPlayCompetitionList(), *competition, *getEditor()->getCompetition());
}

void MatchPlayCompetitionAmend::resetButton_actionPerformed()
{
    const GolfMatchPlayCompetitionPtr &competition = getCompetition();
    if (!competition)
        return;
    const ErrorMessage question(QStringLiteral("Competition Reset"),
        QStringLiteral("Are you sure you wish to do this, all results will be reset ?"));
    if (ErrorBox::selectedOption(this, this->x(), this->y(), question, ErrorBox::OK_CANCEL_BOX)
        == ErrorBox::OK)
        competition->resetCompetition();
    showCompetition(competition);
}

} // namespace golf
