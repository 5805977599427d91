#pragma once

#include "golf/model/GolfPlayer.h"
#include "golf/shell/GolfFile.h"

#include <QWidget>

namespace golf {

class StandardPlayer;
class StandardPlayerHandicap;

// The printed page of one player: his details over his handicap details.
class PrintPlayer : public QWidget
{
    Q_OBJECT

public:
    PrintPlayer(const GolfPlayerPtr &player, const GolfFile &file, QWidget *parent = nullptr);

    StandardPlayer *getPlayerDetails() const { return playerDetails; }
    StandardPlayerHandicap *getHandicap() const { return handicap; }

private:
    StandardPlayer *playerDetails;
    StandardPlayerHandicap *handicap;
};

} // namespace golf
