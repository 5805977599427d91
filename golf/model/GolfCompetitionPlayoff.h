#pragma once

#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "platform/objstream/Storable.h"

#include <memory>

namespace golf {

class GolfCompetitionPlayoff;
using GolfCompetitionPlayoffPtr = std::shared_ptr<GolfCompetitionPlayoff>;

// The play-off between players tied for first or second place of a
// competition, and its winner once chosen.
class GolfCompetitionPlayoff : public platform::objstream::Storable
{
public:
    // The class declares no identifier, so a re-saved file keeps the one it
    // held. A new file uses the one the JDK's serialver derives from the
    // class's whole shape: public Serializable class golf.GolfCompetitionPlayoff
    // with package-private fields GolfPlayer winner and GolfPlayerList players,
    // the public constructor (GolfPlayerList) and the public setWinner(GolfPlayer),
    // getWinner(), getPlayoffPlayers(), isWinner(GolfPlayer), isIncluded(GolfPlayer).
    static constexpr qint64 NewFileSerialVersionUID = -7072219283141115666LL;
    static const platform::objstream::ClassForm &storedForm();

    // An empty list of tied players, no winner.
    GolfCompetitionPlayoff();
    explicit GolfCompetitionPlayoff(GolfPlayerListPtr players);

    void setWinner(GolfPlayerPtr player) { winner = std::move(player); }
    // Null until a winner is chosen.
    const GolfPlayerPtr &getWinner() const { return winner; }
    const GolfPlayerListPtr &getPlayoffPlayers() const { return players; }

    // The winner is this very player object.
    bool isWinner(const GolfPlayer &player) const;
    // This very player object is among the tied players.
    bool isIncluded(const GolfPlayer &player) const;

private:
    GolfPlayerPtr winner;
    GolfPlayerListPtr players;
};

} // namespace golf
