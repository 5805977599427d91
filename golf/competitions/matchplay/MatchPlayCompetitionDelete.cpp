/*
 * Shows a clone of the given or chosen competition and, on commit, takes the stored one out of the
 * file's list. The base dialog is set up with the delete mode and button; display() supplies what
 * is shown and commit() does the removal.
 */
#include "golf/competitions/matchplay/MatchPlayCompetitionDelete.h"

#include "golf/competitions/matchplay/MatchPlayCommitRules.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetition.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionListBox.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionListBoxPanel.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

MatchPlayCompetitionDelete::MatchPlayCompetitionDelete(
    QWidget *frame, const QString &title, int x, int y, GolfFilePtr file, GolfMatchPlayCompetitionPtr given)
    : CompetitionCommitDialog(frame, title, Modality::Modal, QPoint(x + 40, y + 40), std::move(file),
        std::move(given),
        { .base = { .helpID = QStringLiteral("MatchPlayDelete"), .chooserAt = QPoint(0, 0) },
            .mode = DialogMode::Delete,
            .buttons = { .action = QStringLiteral("Delete"),
                .actionBounds = QRect(165, 455, 70, 26),
                .cancelBounds = QRect(245, 455, 70, 26) } })
{
    // Started from the final class's own body, once the base is complete, so virtual calls made
    // from here reach the overrides below.
    start(*this);
}

GolfMatchPlayCompetition *MatchPlayCompetitionDelete::display(const GolfMatchPlayCompetitionPtr &shown)
{
    // A copy: the read-only editor must not touch the stored record.
    GolfMatchPlayCompetitionPtr copy = shown->clone();
    getEditor()->setCompetition(copy);
    return copy.get();
}

// The displayed clone is ignored: the list must lose the stored record, which getRecord() gives.
std::optional<ErrorMessage> MatchPlayCompetitionDelete::commit(GolfMatchPlayCompetition &, GolfFile &file)
{
    MatchPlayCommitRules::remove(*file.getMatchPlayCompetitionList(), getRecord());
    return std::nullopt;
}

} // namespace golf

#include "moc_MatchPlayCompetitionDelete.cpp"
