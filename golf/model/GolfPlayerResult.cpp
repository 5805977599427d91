/*
 * Compares two competitors' rows and adds up the card totals the comparison rests on. compareTo
 * asks compareScore first and turns to compareCountBack only when that is level and the
 * competition settles other places by count-back. All three return a negative number when this row
 * ranks higher. No total is kept: each comparison walks the cards again. The competition must
 * outlive the row, which holds only a pointer to it.
 */
#include "golf/model/GolfPlayerResult.h"

#include "golf/model/GolfCompetition.h"
#include "platform/SaturatingInt.h"

#include <array>
#include <utility>

namespace golf {

namespace {

// Of a difference of two totals, taken in 64 bits: totals may lie at the
// ends of int.
int sign(qint64 value)
{
    return (value > 0) - (value < 0);
}

// The hole counts of a count-back, in the order they are tried.
constexpr auto countBackHoles = [] {
    std::array<int, 5 + GolfCardHoles::HoleCount> holes { 18, 9, 6, 3, 2 };
    // The single-hole steps follow the five fixed ones: n = 1 goes to index 5 and n = 18 to index
    // 22.
    for (int n = 1; n <= GolfCardHoles::HoleCount; ++n)
        holes[std::size_t(4 + n)] = n;
    return holes;
}();

} // namespace

GolfPlayerResult::GolfPlayerResult(
    GolfPlayerPtr player, GolfCardListPtr cards, const GolfCompetition &competition)
    : Player(std::move(player))
    , CardList(std::move(cards))
    , Competition(&competition)
{
}

int GolfPlayerResult::getGrossTotalScore() const
{
    // Summed in 64 bits and brought into int only at the end, so a partial sum does not overflow.
    qint64 total = 0;
    for (const auto &card : CardList->items())
        total += card->getHoles()->getScore();
    return platform::saturatedInt(total);
}

int GolfPlayerResult::getNetTotalScore() const
{
    qint64 total = 0;
    for (const auto &card : CardList->items())
        total += card->getHoles()->getNetScore();
    return platform::saturatedInt(total);
}

int GolfPlayerResult::getStablefordTotalScore() const
{
    qint64 total = 0;
    for (const auto &card : CardList->items())
        total += card->getHoles()->getStableford();
    return platform::saturatedInt(total);
}

int GolfPlayerResult::getRoundsPlayed() const
{
    return CardList->size();
}

int GolfPlayerResult::compareScore(const GolfPlayerResult &other) const
{
    if (Competition->getType() == GolfCompetition::STABLEFORD)
        return sign(qint64(other.getStablefordTotalScore()) - getStablefordTotalScore());
    // Three rounds against two gives 2 - 3 = -1, so this row leads whatever the net totals.
    // Without this step a player who missed a round could win on fewer strokes.
    if (const int rounds = other.getRoundsPlayed() - getRoundsPlayed())
        return sign(rounds);
    return sign(qint64(getNetTotalScore()) - other.getNetTotalScore());
}

int GolfPlayerResult::compareCountBack(const GolfPlayerResult &other) const
{
    const bool stableford = Competition->getType() == GolfCompetition::STABLEFORD;
    for (int round = Competition->getNoRounds(); round >= 1; --round) {
        const GolfCardPtr mine = getRoundCard(round);
        const GolfCardPtr theirs = other.getRoundCard(round);
        if (!mine && !theirs)
            continue;
        // A player who missed the round cannot win the count-back on it.
        if (!mine)
            return 1;
        if (!theirs)
            return -1;
        const GolfCardHoles &a = *mine->getHoles();
        const GolfCardHoles &b = *theirs->getHoles();
        for (const int n : countBackHoles) {
            // The operands swap because more points are better but fewer strokes are: 20 points
            // against 18 gives 18 - 20 = -2, and 35 net against 37 also gives -2.
            const qint64 difference = stableford
                ? qint64(b.getBackStablefordScore(n)) - a.getBackStablefordScore(n)
                : qint64(a.getBackNetScore(n)) - b.getBackNetScore(n);
            if (difference != 0)
                return sign(difference);
        }
    }
    return 0;
}

int GolfPlayerResult::compareTo(const GolfPlayerResult &other) const
{
    if (const int score = compareScore(other))
        return score;
    if (Competition->getTieOtherPlaceResolution() == GolfCompetition::TIE_COUNT_BACK)
        return compareCountBack(other);
    return 0;
}

GolfCardPtr GolfPlayerResult::getRoundCard(int round) const
{
    // The loop has no early exit, so a later card of the same round replaces an earlier one.
    GolfCardPtr found;
    for (const auto &card : CardList->items()) {
        if (card->getRound() == round)
            found = card;
    }
    return found;
}

QString GolfPlayerResult::toString() const
{
    return Player->getFullName(true) + u' ' + QString::number(getNetTotalScore());
}

} // namespace golf
