#pragma once

#include "golf/model/GolfPlayer.h"

#include <memory>
#include <vector>

namespace golf {

class GolfPlayerLeagueRoundResult;
using GolfPlayerLeagueRoundResultPtr = std::shared_ptr<GolfPlayerLeagueRoundResult>;

// One player's line of a league table: his finishing place and score in each
// round (0 for a round without a card) and his league points.
class GolfPlayerLeagueRoundResult
{
public:
    // Zeroed places and scores for the given number of rounds.
    GolfPlayerLeagueRoundResult(GolfPlayerPtr player, int rounds);

    // Rounds count from 1; std::out_of_range for any other round.
    void setRoundScore(int round, int score);
    int getRoundScore(int round) const;
    void setRoundFinishingPosition(int round, int place);
    int getRoundFinishingPosition(int round) const;

    // Rounds finished exactly in place p / in a place below p; a round
    // without a card (place 0) counts in neither.
    int getResultsInPlace(int place) const;
    int getResultsInPlaceGreater(int place) const;

    float getOverallPointsTotal() const { return totalScore; }
    void addPoints(float points) { totalScore += points; }

    // More league points first, then more first places, second places, ...
    // up to the number of rounds: negative when this line ranks higher.
    int compareTo(const GolfPlayerLeagueRoundResult &other) const;

    const GolfPlayerPtr &getPlayer() const { return Player; }
    int getPos() const { return pos; }
    void setPos(int position) { pos = position; }
    bool isTied() const { return tied; }
    void setTied(bool isTied) { tied = isTied; }

private:
    GolfPlayerPtr Player;
    std::vector<int> RoundFinishPositions;
    std::vector<int> RoundScores;
    int pos = 0;
    float totalScore = 0.0f;
    bool tied = false;
};

} // namespace golf
