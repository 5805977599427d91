/*
 * Asks who won the play-off for a tied place and records the answer in the stored competition,
 * which display hands out uncopied. The constructor fills the chooser with the tied players;
 * commitOwn reads the selection back and passes it on with the same list and place.
 */
#include "golf/competitions/AmendPlayoffResult.h"

#include "golf/competitions/CompetitionCompletion.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/screens/players/StandardPlayerListBoxPanel.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardTextArea.h"

namespace golf {

AmendPlayoffResult::AmendPlayoffResult(QWidget *frame, const QString &title, Modality modal,
    GolfCompetitionPtr c, int r, int p, GolfPlayerListPtr tied)
    : RecordDialog(frame, title, modal, QPoint(0, 0), nullptr, std::move(c), { .commits = Commits::IntoOwn })
    , options(std::move(tied))
    , place(p)
    , round(r)
    , PlayerList(new StandardPlayerListBoxPanel(this))
    , jTextArea1(new StandardTextArea(
          QStringLiteral("The above players are tied please indicate who won the playoff"), this))
{
    PlayerList->setBounds(0, 0);
    jTextArea1->setBounds(0, 45, StandardPlayerListBoxPanel::WIDTH, 40);
    jTextArea1->setReadOnly(true);
    addButtons({ .action = QStringLiteral("OK"),
        .actionBounds = QRect(60, 95, 60, StandardButton::HEIGHT),
        .cancelBounds = QRect(133, 95, 60, StandardButton::HEIGHT) });
    start(*this);
    PlayerList->getNameBox()->setListBoxEntries(options);
}

// Returns no error in every case. With no player selected, or with a round other than 0, it leaves
// the competition as it was.
std::optional<ErrorMessage> AmendPlayoffResult::commitOwn(GolfCompetition &competition)
{
    const GolfPlayerPtr winner = PlayerList->getNameBox()->getSelectedPlayer();
    // Only the competition as a whole has play-offs.
    if (winner && round == 0)
        CompetitionCompletion::recordPlayoff(competition, place, options, winner);
    return std::nullopt;
}

} // namespace golf

#include "moc_AmendPlayoffResult.cpp"
