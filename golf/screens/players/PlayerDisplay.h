#pragma once

#include "golf/model/GolfPlayer.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardPlayer;
class StandardPlayerHandicap;
class StandardPlayerStats;

// "Player Details & Statistics": the player in the view form of the player
// panel over his handicap details, and his statistics pages beside them. It
// only shows; Print prints the player.
class PlayerDisplay : public StandardDialog
{
    Q_OBJECT

public:
    PlayerDisplay(QWidget *frame, int x, int y, const GolfPlayerPtr &player, const GolfFilePtr &file);

private:
    friend struct platform::Children<PlayerDisplay>;

    StandardPlayer *playerDetails;
    StandardPlayerHandicap *handicap;
    StandardPlayerStats *jPanel1;
};

} // namespace golf
