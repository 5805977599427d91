#pragma once

#include "golf/model/GolfPlayer.h"
#include "golf/screens/players/PlayerDialogTraits.h"
#include "golf/ui/dialogs/RecordDialog.h"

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

    StandardPlayer *getPlayerDetails() const { return playerDetails; }
    StandardPlayerHandicap *getHandicap() const { return handicap; }
    StandardPlayerStats *getStats() const { return jPanel1; }

protected:
    GolfPlayer *display(const GolfPlayerPtr &stored) override;

private:
    StandardPlayer *playerDetails;
    StandardPlayerHandicap *handicap;
    StandardPlayerStats *jPanel1;
};

} // namespace golf
