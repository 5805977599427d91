/*
 * Edits a clone of the stored competition and writes it back only on commit. display makes the
 * clone and gives it to the editor; commit gathers the editor's values into it and has
 * CompetitionCommitRules::amend apply it, returning that function's error if it refuses.
 */
#include "golf/competitions/CompetitionAmend.h"

#include "golf/competitions/CardLossRules.h"
#include "golf/competitions/CompetitionCommitRules.h"
#include "golf/competitions/StandardCompetition.h"
#include "golf/competitions/StandardCompetitionListBox.h"
#include "golf/competitions/StandardCompetitionListBoxPanel.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

CompetitionAmend::CompetitionAmend(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfCompetitionPtr given)
    : CompetitionCommitDialog(frame, title, modal, QPoint(x + 40, y + 40), std::move(file), std::move(given),
        { .base = { .helpID = QStringLiteral("StrokePlayAmend"), .chooserAt = QPoint(0, 5) },
            .mode = DialogMode::Amend,
            .buttons = { .action = QStringLiteral("Amend"),
                .actionBounds = QRect(175, 422, 60, StandardButton::HEIGHT),
                .cancelBounds = QRect(245, 422, 60, StandardButton::HEIGHT) } })
{
    start(*this, Layout::PlaceThenShow);
}

GolfCompetition *CompetitionAmend::display(const GolfCompetitionPtr &shown)
{
    // The local pointer ends with this call, so the raw pointer returned relies on the editor
    // keeping the clone alive.
    GolfCompetitionPtr copy = shown->clone();
    getEditor()->setCompetition(copy);
    return copy.get();
}

std::optional<ErrorMessage> CompetitionAmend::commit(GolfCompetition &copy, GolfFile &file)
{
    getEditor()->commitTyped();
    // The editor's choices into the copy.
    getEditor()->getCompetition();
    // Has to be worked out before the amend, while the stored competition still differs from the
    // copy. The notice waits until the amend has succeeded, so a refused change announces nothing.
    const std::vector<int> again = getRecord()->roundsNoLongerComplete(copy);
    ErrorMessage error;
    if (!CompetitionCommitRules::amend(file, *getRecord(), copy, error))
        return error;
    if (!again.empty())
        ErrorBox::selectedOption(this, x(), y(), CardLossRules::completeAgain(again), ErrorBox::OK_BOX);
    return std::nullopt;
}

} // namespace golf

#include "moc_CompetitionAmend.cpp"
