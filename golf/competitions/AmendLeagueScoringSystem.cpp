#include "golf/competitions/AmendLeagueScoringSystem.h"

#include "golf/competitions/StandardLeagueScoringSystem.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

AmendLeagueScoringSystem::AmendLeagueScoringSystem(
    QWidget *frame, const QString &title, Modality modal, int x, int y, GolfLeagueScoringSystemPtr system)
    : StandardDialog(frame, title, modal, QStringLiteral("StrokePlayCompetitionPoints"))
    , leagueScoringSystem(std::move(system))
    , panel(new StandardLeagueScoringSystem(leagueScoringSystem, this))
    , jButton1(new StandardButton(QStringLiteral("OK"), this))
{
    panel->move(0, 0);
    jButton1->setBounds(225, 340, 60, StandardButton::HEIGHT);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    connect(jButton1, &QAbstractButton::clicked, this, &QDialog::accept);
}

void AmendLeagueScoringSystem::done(int result)
{
    panel->commitFields();
    StandardDialog::done(result);
}

} // namespace golf
