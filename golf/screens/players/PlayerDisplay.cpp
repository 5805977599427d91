#include "golf/screens/players/PlayerDisplay.h"

#include "golf/screens/players/StandardPlayer.h"
#include "golf/screens/players/StandardPlayerHandicap.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

PlayerDisplay::PlayerDisplay(
    QWidget *frame, int x, int y, const GolfPlayerPtr &player, const GolfFilePtr &file)
    : StandardDialog(frame, QStringLiteral("Player Details & Statistics"), Modality::Modal, file,
        PrintObject(player), QStringLiteral("PlayerView"))
    , playerDetails(new StandardPlayer(StandardPlayer::VIEW, frame, this))
    , handicap(new StandardPlayerHandicap(player, *file, this))
{
    playerDetails->setBounds(0, 0);
    playerDetails->changePlayer(*player);
    handicap->move(0, 381);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);
}

} // namespace golf
