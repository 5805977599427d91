#pragma once

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfPlayer.h"

#include <QString>

#include <memory>

namespace golf {

class GolfCompetition;

class GolfPlayerResult;
using GolfPlayerResultPtr = std::shared_ptr<GolfPlayerResult>;

// One competitor's row of the standings: his cards that count (all of his
// competition cards, or those of one round) and the totals taken from them.
// Rows refer to the live cards and competition, so they are built afresh
// whenever the standings are asked for.
class GolfPlayerResult
{
public:
    GolfPlayerResult(GolfPlayerPtr player, GolfCardListPtr cards, const GolfCompetition &competition);

    int getGrossTotalScore() const;
    int getNetTotalScore() const;
    int getStablefordTotalScore() const;
    int getRoundsPlayed() const;

    // Negative when this row ranks higher. Stroke play: more rounds played,
    // then the lower net total; stableford: more points.
    int compareScore(const GolfPlayerResult &other) const;
    // From the last round down, the last 18, 9, 6, 3, 2 holes and then the
    // last 1, 2, ... 18 holes of the two rows' cards of that round.
    int compareCountBack(const GolfPlayerResult &other) const;
    // compareScore, then count-back when other places are decided by it.
    int compareTo(const GolfPlayerResult &other) const;

    // The row's card of the round (the last one listed), or null.
    GolfCardPtr getRoundCard(int round) const;

    // Full name, surname first, a blank and the net total.
    QString toString() const;

    const GolfPlayerPtr &getPlayer() const { return Player; }
    const GolfCardListPtr &getCardList() const { return CardList; }
    const GolfCompetition &getCompetition() const { return *Competition; }
    int getPos() const { return Pos; }
    void setPos(int pos) { Pos = pos; }
    bool isTied() const { return tied; }
    void setTied(bool isTied) { tied = isTied; }

private:
    GolfPlayerPtr Player;
    GolfCardListPtr CardList;
    const GolfCompetition *Competition;
    int Pos = 0;
    bool tied = false;
};

} // namespace golf
