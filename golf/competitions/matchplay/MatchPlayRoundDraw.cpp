/*
 * Draws a knock-out round by round from the outermost inward, at random or by hand. autoDraw()
 * does the first in one call. By hand, startManualDraw() opens the round, entries() lists its
 * slips, offered() picks those to show for a tie, and applyPairings() writes the pairs. Round
 * numbers fall towards the final, so the round after `shown` is shown - 1.
 */
#include "golf/competitions/matchplay/MatchPlayRoundDraw.h"

#include "golf/model/GolfPlayer.h"

#include <algorithm>

namespace golf {

namespace {

using Competition = GolfMatchPlayCompetition;
using Outcome = GolfMatchPlayCompetition::DrawOutcome;
using Tie = GolfMatchPlayTie;

// entries() writes this name and offered() counts byes by it, so both must share the text.
const QString byeName = QStringLiteral("Bye");

// Where each drawn round stops: at the start every round shows.
void markDrawn(Competition &competition, int round)
{
    competition.setCurrentRound(round);
    competition.setRoundDrawn(competition.getWhenDrawn() == Competition::ONCEATSTART ? 0 : round);
}

int passedOn(const Competition &competition, int feeder)
{
    const auto &ties = *competition.getTies();
    if (feeder < 0 || feeder >= ties.size() || !ties.at(feeder))
        return Tie::NULL_;
    const Tie &tie = *ties.at(feeder);
    switch (tie.getWinner()) {
    case Tie::PLAYER1:
        return tie.getPlayer1No();
    case Tie::PLAYER2:
    case Tie::BOTHLOST:
        return tie.getPlayer2No();
    default:
        return Tie::NULL_;
    }
}

} // namespace

std::optional<ErrorMessage> MatchPlayRoundDraw::refusal(const GolfMatchPlayCompetition &competition)
{
    if (competition.getCompetitors()->size() < 2)
        return ErrorMessage(QStringLiteral("Not Enough Competitors"),
            QStringLiteral("A draw needs at least two competitors"));
    return std::nullopt;
}

// ByesMeet yields a message although autoDraw() keeps such a round; only NotDrawn leaves it
// undrawn.
std::optional<ErrorMessage> MatchPlayRoundDraw::outcomeMessage(GolfMatchPlayCompetition::DrawOutcome outcome)
{
    switch (outcome) {
    case Outcome::Drawn:
        return std::nullopt;
    case Outcome::ByesMeet:
        return ErrorMessage(QStringLiteral("Byes Drawn Together"),
            QStringLiteral(
                "The byes could not all be kept apart: a tie of this round has a bye on both sides"));
    case Outcome::NotDrawn:
        break;
    }
    return ErrorMessage(QStringLiteral("Round Not Drawn"),
        QStringLiteral("The competitors no longer fit the draw of this round"));
}

// NotDrawn hands back `shown` and marks nothing; other outcomes mark the round and return it. With
// five rounds built, the first call returns 5, and a call with shown 5 draws round 4.
MatchPlayRoundDraw::Result MatchPlayRoundDraw::autoDraw(GolfMatchPlayCompetition &competition, int shown)
{
    if (!competition.getCompetitionDrawn()) {
        if (refusal(competition))
            return { Outcome::NotDrawn, shown };
        const Outcome outcome = competition.setTies();
        if (outcome == Outcome::NotDrawn)
            return { outcome, shown };
        competition.setCompetitionDrawn(true);
        markDrawn(competition, competition.getRoundsBuilt());
        return { outcome, competition.getRoundsBuilt() };
    }
    const int round = shown - 1;
    const Outcome outcome = competition.doRandomDraw(round);
    if (outcome == Outcome::NotDrawn)
        return { outcome, shown };
    markDrawn(competition, round);
    return { outcome, round };
}

// Returns the round to pair, or nothing when no round is left, competitors are too few or the
// build fails.
std::optional<int> MatchPlayRoundDraw::startManualDraw(GolfMatchPlayCompetition &competition, int shown)
{
    if (competition.getCompetitionDrawn()) {
        const int round = shown - 1;
        if (round < 1 || round > competition.getRoundsBuilt())
            return std::nullopt;
        competition.resetTies(1, round);
        markDrawn(competition, round);
        return round;
    }
    // setTies() runs for a manual draw too, because getRoundsBuilt() is read from what it builds;
    // the ties are then reset for pairing.
    if (refusal(competition) || competition.setTies() == Outcome::NotDrawn)
        return std::nullopt;
    competition.setCompetitionDrawn(true);
    const int round = competition.getRoundsBuilt();
    competition.resetTies(1, round);
    markDrawn(competition, round);
    return round;
}

// Gives two slips a tie, in the round's order. A leaf tie's slip carries a competitor's index, any
// other the index of the feeding tie; an index that finds neither becomes a bye.
MatchPlayRoundDraw::Slips MatchPlayRoundDraw::entries(const GolfMatchPlayCompetition &competition, int round)
{
    Slips slips;
    const auto &ties = *competition.getTies();
    const auto &players = competition.getCompetitors()->items();
    for (const GolfMatchPlayTiePtr &tie : competition.getRound(round)) {
        if (tie->getLeaf()) {
            for (const int side : { tie->getPlayer1No(), tie->getPlayer2No() }) {
                if (side >= 0 && side < int(players.size()))
                    slips.emplace_back(players.at(std::size_t(side))->getFullName(true), side, side, side);
                else
                    slips.emplace_back(byeName, Tie::BYE, -1, -1);
            }
            continue;
        }
        for (const int feeder : { tie->getParent1(), tie->getParent2() }) {
            const bool listed = feeder >= 0 && feeder < ties.size() && ties.at(feeder);
            slips.emplace_back(listed ? competition.getTieName(*ties.at(feeder)) : byeName, feeder, -1, -1);
        }
    }
    return slips;
}

// Pairs go to ties by position, and a surplus of either is left out. The numbers must be of the
// kind entries() gives for this round.
void MatchPlayRoundDraw::applyPairings(
    GolfMatchPlayCompetition &competition, int round, const std::vector<Pairing> &pairings)
{
    const Competition::TieList ties = competition.getRound(round);
    for (std::size_t i = 0; i < ties.size() && i < pairings.size(); ++i) {
        Tie &tie = *ties[i];
        if (tie.getLeaf()) {
            tie.setPlayer1No(pairings[i].first);
            tie.setPlayer2No(pairings[i].second);
        } else {
            tie.setParent1(pairings[i].first);
            tie.setParent2(pairings[i].second);
            // A feeder already won sends its player on here; one still open gives NULL_.
            tie.setPlayer1No(passedOn(competition, pairings[i].first));
            tie.setPlayer2No(passedOn(competition, pairings[i].second));
        }
    }
    competition.completeResults();
}

// Returns places in `remaining`, sorted by slip, with at most two byes, as a tie has two sides:
// four slips with three byes give three places.
std::vector<int> MatchPlayRoundDraw::offered(const Slips &remaining)
{
    std::vector<int> order(remaining.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(),
        [&remaining](int a, int b) { return remaining[std::size_t(a)] < remaining[std::size_t(b)]; });
    std::vector<int> kept;
    int byes = 0;
    for (const int index : order) {
        if (remaining[std::size_t(index)].getName() == byeName && ++byes > 2)
            continue;
        kept.push_back(index);
    }
    return kept;
}

// Moves the other selection only on a clash, to the next row or, at the end, the one before: of
// five rows, 2 and 2 give 3, and 4 and 4 give 3.
int MatchPlayRoundDraw::otherChoice(int chosen, int other, int count)
{
    if (chosen != other)
        return other;
    return chosen + 1 < count ? chosen + 1 : chosen - 1;
}

} // namespace golf
