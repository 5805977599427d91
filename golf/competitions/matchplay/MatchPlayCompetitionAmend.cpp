/*
 * Edits a knock-out through a clone and offers a reset of its results. display hands the clone to
 * the editor, and commit later collects the fields into it and lets the stored competition take it
 * over, so until then edits leave the stored one alone. The reset is separate: it acts on the
 * competition at once, without passing through commit.
 */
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
    : CompetitionCommitDialog(frame, title, Modality::Modal, QPoint(x + 40, y + 40), std::move(file),
        std::move(given),
        { .base = { .helpID = QStringLiteral("MatchPlayAmend"), .chooserAt = QPoint(0, 0) },
            .mode = DialogMode::Amend,
            .buttons = { .action = QStringLiteral("Amend"),
                .actionBounds = QRect(165, 455, 70, 26),
                .cancelBounds = QRect(245, 455, 70, 26) } })
    , resetButton(new StandardButton(QStringLiteral("Reset Competition"), this))
{
    resetButton->setBounds(405, 0, 150, 26);
    // display sets the state of resetButton, so the button must exist before start can show a
    // record. The tests below override that state and therefore have to follow.
    start(*this);
    // Opened for a competition the reset is offered whether or not it is drawn.
    if (!getShowListBox())
        resetButton->setEnabled(true);
    else if (!getCompetition())
        resetButton->setEnabled(false);
    connect(resetButton, &QAbstractButton::clicked, this,
        &MatchPlayCompetitionAmend::resetButton_actionPerformed);
}

GolfMatchPlayCompetition *MatchPlayCompetitionAmend::display(const GolfMatchPlayCompetitionPtr &shown)
{
    resetButton->setEnabled(shown->getCompetitionDrawn());
    // The returned raw pointer owns nothing, and the local pointer ends with this method, so the
    // clone lives on only while the editor holds it.
    GolfMatchPlayCompetitionPtr copy = shown->clone();
    getEditor()->setCompetition(copy);
    return copy.get();
}

std::optional<ErrorMessage> MatchPlayCompetitionAmend::commit(GolfMatchPlayCompetition &copy, GolfFile &file)
{
    // The editor's fields into the copy.
    getEditor()->getCompetition();
    // The fields must be collected before this call, or the stored competition would take over the
    // copy as it was before editing.
    return MatchPlayCommitRules::amend(*file.getMatchPlayCompetitionList(), *getRecord(), copy);
}

void MatchPlayCompetitionAmend::resetButton_actionPerformed()
{
    const GolfMatchPlayCompetitionPtr &competition = getCompetition();
    if (!competition)
        return;
    const ErrorMessage question(QStringLiteral("Competition Reset"),
        QStringLiteral("Are you sure you wish to do this, all results will be reset ?"));
    // "Cancel" keeps the results; only Space or a click on "OK" resets them.
    if (ErrorBox::selectedOption(
            this, this->x(), this->y(), question, ErrorBox::OK_CANCEL_BOX, ErrorBox::CANCEL)
        == ErrorBox::OK)
        competition->resetCompetition();
    // Runs after either answer, so the record is shown again even when nothing was reset.
    showRecord(competition);
}

} // namespace golf

#include "moc_MatchPlayCompetitionAmend.cpp"
