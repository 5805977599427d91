#include "golf/competitions/AmendPlayoffResult.h"

#include "golf/competitions/CompetitionCompletion.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/screens/players/StandardPlayerListBoxPanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardTextArea.h"

namespace golf {

AmendPlayoffResult::AmendPlayoffResult(QWidget *frame, const QString &title, Modality modal,
    GolfCompetitionPtr c, int r, int p, GolfPlayerListPtr tied)
    : StandardDialog(frame, title, modal, QString())
    , competition(std::move(c))
    , options(std::move(tied))
    , place(p)
    , round(r)
    , PlayerList(new StandardPlayerListBoxPanel(this))
    , jTextArea1(new StandardTextArea(
          QStringLiteral("The above players are tied please indicate who won the playoff"), this))
    , OK(new StandardButton(QStringLiteral("OK"), this))
    , Cancel(new StandardButton(QStringLiteral("Cancel"), this))
{
    PlayerList->setBounds(0, 0);
    jTextArea1->setBounds(0, 45, StandardPlayerListBoxPanel::WIDTH, 40);
    jTextArea1->setReadOnly(true);
    OK->setBounds(60, 95, 60, StandardButton::HEIGHT);
    Cancel->setBounds(133, 95, 60, StandardButton::HEIGHT);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(0, 0, 0, 0);

    PlayerList->getNameBox()->setListBoxEntries(options);
    connect(OK, &QAbstractButton::clicked, this, &AmendPlayoffResult::OK_actionPerformed);
    connect(Cancel, &QAbstractButton::clicked, this, &QDialog::reject);
}

void AmendPlayoffResult::OK_actionPerformed()
{
    const GolfPlayerPtr winner = PlayerList->getNameBox()->getSelectedPlayer();
    // Only the competition as a whole has play-offs.
    if (winner && round == 0)
        CompetitionCompletion::recordPlayoff(*competition, place, options, winner);
    accept();
}

} // namespace golf
