#include "golf/model/GolfCompetitionPlayoff.h"

#include <utility>

namespace golf {

GolfCompetitionPlayoff::GolfCompetitionPlayoff()
    : players(std::make_shared<GolfPlayerList>())
{
}

GolfCompetitionPlayoff::GolfCompetitionPlayoff(GolfPlayerListPtr players)
    : players(players ? std::move(players) : std::make_shared<GolfPlayerList>())
{
}

bool GolfCompetitionPlayoff::isWinner(const GolfPlayer &player) const
{
    return winner.get() == &player;
}

bool GolfCompetitionPlayoff::isIncluded(const GolfPlayer &player) const
{
    return players->alreadyInList(player);
}

} // namespace golf
