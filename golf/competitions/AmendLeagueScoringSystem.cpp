/*
 * Hosts the league points panel in a dialog that edits the stored scoring system itself, so the
 * panel's changes need no copying back when it closes.
 */
#include "golf/competitions/AmendLeagueScoringSystem.h"

#include "golf/competitions/StandardLeagueScoringSystem.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

AmendLeagueScoringSystem::AmendLeagueScoringSystem(
    QWidget *frame, const QString &title, Modality modal, int x, int y, GolfLeagueScoringSystemPtr system)
    : RecordDialog(frame, title, modal, QPoint(x + 40, y + 40), nullptr, std::move(system),
        { .helpID = QStringLiteral("StrokePlayCompetitionPoints"), .commits = Commits::IntoOwn })
    , panel(new StandardLeagueScoringSystem(getRecord(), this))
{
    panel->move(0, 0);
    addButtons(
        { .action = QStringLiteral("OK"), .actionBounds = QRect(225, 340, 60, StandardButton::HEIGHT) });
    start(*this);
}

void AmendLeagueScoringSystem::done(int result)
{
    // Has to come before the base class closes the dialog, so that pending text reaches the record
    // first.
    panel->commitFields();
    RecordDialog::done(result);
}

} // namespace golf

#include "moc_AmendLeagueScoringSystem.cpp"
