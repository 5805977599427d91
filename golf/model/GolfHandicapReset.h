#pragma once

#include "golf/model/GolfPlayer.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>

namespace golf {

class GolfHandicapReset;
using GolfHandicapResetPtr = std::shared_ptr<GolfHandicapReset>;

// A manual handicap amendment: from its date on, the player's exact handicap
// is the given figure. It finds its player by name, so a reset holding a copy
// of the player still belongs to him.
class GolfHandicapReset : public platform::objstream::Storable
{
public:
    static const platform::objstream::ClassForm &storedForm();

    // A new empty player, the current date-time and handicap 0.0.
    GolfHandicapReset();

    // A copy with its own copy of the player.
    GolfHandicapResetPtr clone() const;
    // Takes over the other reset's player (the same object), date and figure.
    void amend(const GolfHandicapReset &other);

    // Null marks a reset whose edit was cancelled.
    void setPlayer(GolfPlayerPtr player);
    void setDate(qint64 msecsSinceEpoch);
    void setHandicapReset(float handicap);
    // Reads a decimal number; text that is no finite number throws
    // std::invalid_argument and leaves the figure unchanged.
    void setHandicapReset(const QString &text);

    const GolfPlayerPtr &getPlayer() const { return Player; }
    float getHandicapReset() const { return Handicap; }
    qint64 getHandicapApplyDate() const { return ApplyHandicapDate; }

private:
    GolfPlayerPtr Player;
    qint64 ApplyHandicapDate;
    float Handicap = 0.0f;
};

} // namespace golf
