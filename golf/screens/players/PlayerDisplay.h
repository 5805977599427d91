#pragma once

#include "golf/model/GolfPlayer.h"
#include "golf/screens/players/PlayerDialogTraits.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardPlayer;
class StandardPlayerHandicap;
class StandardPlayerStats;

// "Player Details & Statistics": the player in the view form of the player
// panel over his handicap details, and his statistics pages beside them. It
// only shows; Print prints the player.
class PlayerDisplay final : public RecordDialog<PlayerDialogTraits>
{
    Q_OBJECT

public:
    PlayerDisplay(QWidget *frame, int x, int y, const GolfPlayerPtr &player, const GolfFilePtr &file);

protected:
    GolfPlayer *display(const GolfPlayerPtr &stored) override;

private:
    friend struct platform::Children<PlayerDisplay>;

    StandardPlayer *playerDetails;
    StandardPlayerHandicap *handicap;
    StandardPlayerStats *jPanel1;
};

} // namespace golf
