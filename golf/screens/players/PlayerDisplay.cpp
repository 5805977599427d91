/*
 * Shows one stored player read-only, with details and handicap on the left and statistics on the
 * right.
 */
#include "golf/screens/players/PlayerDisplay.h"

#include "golf/screens/players/StandardPlayer.h"
#include "golf/screens/players/StandardPlayerHandicap.h"
#include "golf/stats/GolfPlayerStats.h"
#include "golf/stats/StandardPlayerStats.h"

namespace golf {

PlayerDisplay::PlayerDisplay(
    QWidget *frame, int x, int y, const GolfPlayerPtr &player, const GolfFilePtr &file)
    : RecordDialog(frame, QStringLiteral("Player Details & Statistics"), Modality::Modal,
        QPoint(x + 40, y + 40), file, player,
        { .helpID = QStringLiteral("PlayerView"), .commits = Commits::Nothing }, Printing::Shown)
    , playerDetails(new StandardPlayer(StandardPlayer::Mode::View, frame, this))
    , handicap(new StandardPlayerHandicap(frame, player, file, x, y, this))
    , jPanel1(new StandardPlayerStats(
          std::make_shared<const GolfPlayerStats>(player, *file), frame, player, x, y, this))
{
    jPanel1->setCurrentFile(file);
    // The handicap panel is placed by this panel's height: one 400 pixels high would put it at y
    // 410.
    playerDetails->setBounds(0, 0);
    // Below the titled panel: at 381 it would cover the panel's foot.
    handicap->move(0, playerDetails->height() + 10);
    jPanel1->setBounds(QRect(303, 0, StandardPlayerStats::WIDTH, StandardPlayerStats::HEIGHT));
    // Comes last, when all three panels exist and are placed, since display relies on
    // playerDetails.
    start(*this);
}

GolfPlayer *PlayerDisplay::display(const GolfPlayerPtr &stored)
{
    playerDetails->changePlayer(*stored);
    // Returns the stored player itself where the editing dialogs return the panel's copy; this
    // fits Commits::Nothing, as no edits are written back.
    return stored.get();
}

} // namespace golf

#include "moc_PlayerDisplay.cpp"
