/*
 * Shows a competition in the editor, asks for confirmation when it holds cards, and deletes it
 * through CompetitionCommitRules. The three overrides divide the work: display supplies the
 * competition, goesAhead may stop the deletion, and commit carries it out. All of them deal with
 * the stored competition, not a copy, so the cards counted for the question are the ones that
 * would go.
 */
#include "golf/competitions/CompetitionDelete.h"

#include "golf/competitions/CardLossRules.h"
#include "golf/competitions/CompetitionCommitRules.h"
#include "golf/competitions/StandardCompetition.h"
#include "golf/competitions/StandardCompetitionListBox.h"
#include "golf/competitions/StandardCompetitionListBoxPanel.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

CompetitionDelete::CompetitionDelete(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfCompetitionPtr given)
    : CompetitionCommitDialog(frame, title, modal, QPoint(x + 40, y + 40), std::move(file), std::move(given),
        { .base = { .helpID = QStringLiteral("StrokePlayDelete"), .chooserAt = QPoint(0, 5) },
            .mode = DialogMode::Delete,
            .buttons = { .action = QStringLiteral("Delete"),
                .actionBounds = QRect(175, 422, 60, StandardButton::HEIGHT),
                .cancelBounds = QRect(245, 422, 60, StandardButton::HEIGHT) } })
{
    start(*this, Layout::PlaceThenShow);
}

GolfCompetition *CompetitionDelete::display(const GolfCompetitionPtr &shown)
{
    getEditor()->setCompetition(shown);
    return shown.get();
}

bool CompetitionDelete::goesAhead(GolfCompetition &shown)
{
    // A competition without cards loses no scores, so it is deleted without a question.
    const int cards = shown.getCompCardsList()->size();
    if (cards == 0)
        return true;
    // "Cancel", preselected, keeps the competition; only Space or a click
    // on "OK" deletes it.
    return ErrorBox::selectedOption(this, x(), y(), CardLossRules::deleteCompetition(shown.getName(), cards),
               ErrorBox::OK_CANCEL_BOX, ErrorBox::CANCEL)
        == ErrorBox::OK;
}

std::optional<ErrorMessage> CompetitionDelete::commit(GolfCompetition &, GolfFile &file)
{
    // The record's own pointer is passed because remove matches by identity, not by name. It
    // reports no failure, so this commit has no error to return.
    CompetitionCommitRules::remove(file, getRecord());
    return std::nullopt;
}

} // namespace golf

#include "moc_CompetitionDelete.cpp"
