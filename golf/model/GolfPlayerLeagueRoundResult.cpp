/*
 * Holds one player's places, scores and points over the rounds of a league and compares two such
 * lines for the ranking. Places and scores are set by round and overwrite, while points add up;
 * compareTo reads the total and counts places afresh on each call.
 */
#include "golf/model/GolfPlayerLeagueRoundResult.h"

#include <algorithm>
#include <utility>

namespace golf {

// A negative number of rounds is taken as 0, as its conversion to std::size_t would otherwise ask
// for a huge vector.
GolfPlayerLeagueRoundResult::GolfPlayerLeagueRoundResult(GolfPlayerPtr player, int rounds)
    : Player(std::move(player))
    , RoundFinishPositions(std::size_t(std::max(rounds, 0)), 0)
    , RoundScores(std::size_t(std::max(rounds, 0)), 0)
{
}

void GolfPlayerLeagueRoundResult::setRoundScore(int round, int score)
{
    RoundScores.at(std::size_t(round - 1)) = score;
}

int GolfPlayerLeagueRoundResult::getRoundScore(int round) const
{
    return RoundScores.at(std::size_t(round - 1));
}

void GolfPlayerLeagueRoundResult::setRoundFinishingPosition(int round, int place)
{
    RoundFinishPositions.at(std::size_t(round - 1)) = place;
}

int GolfPlayerLeagueRoundResult::getRoundFinishingPosition(int round) const
{
    return RoundFinishPositions.at(std::size_t(round - 1));
}

int GolfPlayerLeagueRoundResult::getResultsInPlace(int place) const
{
    return int(std::count(RoundFinishPositions.begin(), RoundFinishPositions.end(), place));
}

int GolfPlayerLeagueRoundResult::getResultsInPlaceGreater(int place) const
{
    return int(std::count_if(
        RoundFinishPositions.begin(), RoundFinishPositions.end(), [place](int p) { return p > place; }));
}

int GolfPlayerLeagueRoundResult::compareTo(const GolfPlayerLeagueRoundResult &other) const
{
    if (totalScore > other.totalScore)
        return -1;
    if (totalScore < other.totalScore)
        return 1;
    for (int place = 1; place <= int(RoundFinishPositions.size()); ++place) {
        // Two wins against one give 1 - 2 = -1, so this line ranks higher. With three rounds,
        // places 1 to 3 are compared; lines differing just in a 4th and a 9th place are equal.
        const int difference = other.getResultsInPlace(place) - getResultsInPlace(place);
        if (difference != 0)
            return difference > 0 ? 1 : -1;
    }
    return 0;
}

} // namespace golf
