/*
 * Ranks the lines of a league table by points and places, letting play-off winners settle first
 * and second place. sort hands the comparisons to standings::rank and then refills the list in the
 * ranked order.
 */
#include "golf/model/GolfPlayerLeagueRoundResultList.h"

#include "golf/model/GolfCompetition.h"
#include "golf/model/StandingsRanking.h"

namespace golf {

namespace {

int natural(const GolfPlayerLeagueRoundResult &a, const GolfPlayerLeagueRoundResult &b)
{
    return a.compareTo(b);
}

int placeRule(int rule, const GolfCompetitionPlayoffPtr &playoff, const GolfPlayerLeagueRoundResult &a,
    const GolfPlayerLeagueRoundResult &b)
{
    // Returns 0, leaving the two lines level, when ties are allowed or no play-off winner is
    // recorded.
    if (rule == GolfCompetition::TIE_ALLOW_TIES || !playoff || !playoff->getWinner())
        return 0;
    const bool aWon = playoff->isWinner(*a.getPlayer());
    const bool bWon = playoff->isWinner(*b.getPlayer());
    // The play-off separates two lines just when one of them is the winner; a tie between two
    // losers stays.
    if (aWon == bWon)
        return 0;
    return aWon ? -1 : 1;
}

} // namespace

// The competition is kept by address and asked again at each comparison, so it must outlive this
// list.
GolfPlayerLeagueRoundResultList::GolfPlayerLeagueRoundResultList(const GolfCompetition &competition)
    : PlayerLeagueResultList(std::make_shared<platform::JavaVector<GolfPlayerLeagueRoundResultPtr>>())
    , competition(&competition)
{
}

bool GolfPlayerLeagueRoundResultList::deleteCurrent()
{
    if (!removeAtCursor())
        return false;
    // The next line has moved into the removed one's place, so after removing index 3 the cursor
    // is 2 and a step forward reaches the line that followed.
    --cursor();
    return true;
}

void GolfPlayerLeagueRoundResultList::sort()
{
    // Ranks a copy of the pointers, which keeps the lines alive while the storage is cleared and
    // refilled below.
    std::vector<GolfPlayerLeagueRoundResultPtr> rows = items();
    const auto same = [](const GolfPlayerLeagueRoundResult &a, const GolfPlayerLeagueRoundResult &b) {
        return a.compareTo(b) == 0;
    };
    standings::rank(
        rows, true, natural, same,
        [this](const GolfPlayerLeagueRoundResult &a, const GolfPlayerLeagueRoundResult &b) {
            return firstCompare(a, b);
        },
        [this](const GolfPlayerLeagueRoundResult &a, const GolfPlayerLeagueRoundResult &b) {
            return secondCompare(a, b);
        });
    storage().clear();
    for (auto &row : rows)
        append(std::move(row));
}

void GolfPlayerLeagueRoundResultList::setPositions(
    const std::vector<GolfPlayerLeagueRoundResultPtr> &rows, int first) const
{
    // Uses points and places alone; the play-off rules of firstCompare and secondCompare play no
    // part here.
    standings::setPositions(rows, first, natural);
}

int GolfPlayerLeagueRoundResultList::firstCompare(
    const GolfPlayerLeagueRoundResult &a, const GolfPlayerLeagueRoundResult &b) const
{
    return placeRule(competition->getTieFirstPlaceResolution(), competition->getWinnerPlayoff(), a, b);
}

int GolfPlayerLeagueRoundResultList::secondCompare(
    const GolfPlayerLeagueRoundResult &a, const GolfPlayerLeagueRoundResult &b) const
{
    return placeRule(competition->getTieSecondPlaceResolution(), competition->getSecondPlayoff(), a, b);
}

} // namespace golf
