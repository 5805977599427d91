#include "golf/screens/players/PrintPlayer.h"

#include "golf/screens/players/StandardPlayer.h"
#include "golf/screens/players/StandardPlayerHandicap.h"

namespace golf {

PrintPlayer::PrintPlayer(const GolfPlayerPtr &player, const GolfFile &file, QWidget *parent)
    : QWidget(parent)
    , playerDetails(new StandardPlayer(StandardPlayer::PRINT, nullptr, this))
    , handicap(new StandardPlayerHandicap(player, file, this))
{
    playerDetails->setBounds(0, 0);
    playerDetails->changePlayer(*player);
    handicap->move(0, playerDetails->height() + 10);
    resize(playerDetails->width(), handicap->geometry().bottom() + 1);
}

} // namespace golf
