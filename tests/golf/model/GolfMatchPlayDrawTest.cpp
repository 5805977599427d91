/*
 * Draws knockout brackets from seeded or fixed random sources and checks placings, byes, redraws
 * and the passing of winners to the final. Ties lie in one list with the final at index 0; rounds
 * count outwards from it, so getRoundsBuilt() is also the number of the first round. Tests call
 * setTies() to build and draw, setWinner() and completeResults() to carry winners inward, and
 * doRandomDraw() to draw one round again. A decided tie holds its winner on side 1, so later
 * checks read getPlayer1No() for whoever goes through.
 */
#include "golf/model/GolfMatchPlayCompetition.h"

#include "MatchPlayTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

using golf::GolfMatchPlayCompetition;
using golf::GolfMatchPlayCompetitionPtr;
using golf::GolfMatchPlayTie;
using matchplaytest::CountingRandom;

namespace {

// Both markers are negative, -2 for a bye and -1 for a side not yet known, so they cannot clash
// with competitor numbers, which start at 0.
constexpr int BYE = GolfMatchPlayTie::BYE;
constexpr int OPEN = GolfMatchPlayTie::NULL_;

bool isCompetitor(int side)
{
    return side >= 0;
}

// Needs a built bracket. With 5 competitors three rounds are built, and round 3 is the list's last
// four ties, indexes 3 to 6.
GolfMatchPlayCompetition::TieList firstRound(const GolfMatchPlayCompetition &c)
{
    return c.getRound(c.getRoundsBuilt());
}

// How often each competitor stands in the first round.
std::map<int, int> placings(const GolfMatchPlayCompetition &c)
{
    std::map<int, int> seen;
    for (const auto &tie : firstRound(c)) {
        for (const int side : { tie->getPlayer1No(), tie->getPlayer2No() }) {
            if (isCompetitor(side))
                ++seen[side];
        }
    }
    return seen;
}

// The size check rejects missing or surplus numbers, and the loop then wants each of 0 to
// competitors - 1 exactly once. With 0 competitors it holds only if the round has no competitor at
// all.
bool placedOnceEach(const GolfMatchPlayCompetition &c, int competitors)
{
    const auto seen = placings(c);
    if (int(seen.size()) != competitors)
        return false;
    for (int i = 0; i < competitors; ++i) {
        const auto found = seen.find(i);
        if (found == seen.end() || found->second != 1)
            return false;
    }
    return true;
}

// A side still open does not count as a bye here, so a later round has to be filled from its
// feeders before this number means anything.
int byeVByeTies(const GolfMatchPlayCompetition::TieList &ties)
{
    return int(std::count_if(ties.begin(), ties.end(), [](const golf::GolfMatchPlayTiePtr &t) {
        return t->getPlayer1No() == BYE && t->getPlayer2No() == BYE;
    }));
}

// Everything the draw decides about a tie, to see that a refused draw
// changes nothing.
std::vector<std::vector<int>> snapshot(const GolfMatchPlayCompetition &c)
{
    std::vector<std::vector<int>> all;
    for (const auto &t : *c.getTies()) {
        all.push_back({ t->getPlayer1No(), t->getPlayer2No(), t->getWinner(), t->getParent1(),
            t->getParent2(), int(t->getTieComplete()), int(t->getLeaf()) });
    }
    return all;
}

} // namespace

// Five competitors need 8 places in 4 ties. Each tie takes one competitor first, the fifth makes
// one full tie (5 - 4 = 1), and the other 3 get byes and are settled at once.
TEST(GolfMatchPlayDraw, FiveCompetitorsLeaveThreeByesSettled)
{
    for (const int seed : { 1, 2, 3, 4, 5, 6, 7, 8 }) {
        SCOPED_TRACE(seed);
        // The competition draws through this object's count, so a test can ask it afterwards how
        // many random numbers were used.
        CountingRandom random(seed);
        auto c = matchplaytest::competition(5, random);
        EXPECT_EQ(c->setTies(), GolfMatchPlayCompetition::DrawOutcome::Drawn);
        // ASSERT rather than EXPECT, because the checks below index into the bracket and make no
        // sense if its size is wrong.
        ASSERT_EQ(c->getRoundsBuilt(), 3);
        ASSERT_EQ(c->getTies()->size(), 7);
        EXPECT_TRUE(placedOnceEach(*c, 5));

        int full = 0;
        int settled = 0;
        for (const auto &tie : firstRound(*c)) {
            EXPECT_TRUE(tie->getLeaf());
            // The competitor of a bye tie is on side 1 straight from the draw, so PLAYER1 can be
            // recorded as winner without swapping sides.
            EXPECT_TRUE(isCompetitor(tie->getPlayer1No()));
            if (isCompetitor(tie->getPlayer2No())) {
                ++full;
                EXPECT_FALSE(tie->getTieComplete());
            } else {
                EXPECT_EQ(tie->getPlayer2No(), BYE);
                EXPECT_TRUE(tie->getTieComplete());
                EXPECT_EQ(tie->getWinner(), GolfMatchPlayTie::PLAYER1);
                ++settled;
            }
        }
        EXPECT_EQ(full, 1);
        EXPECT_EQ(settled, 3);

        // Three settled quarter-finals feed two semi-finals, so whichever way they fall one
        // semi-final knows both sides and the other only one.
        int bothKnown = 0;
        int oneOpen = 0;
        for (const auto &semi : c->getRound(2)) {
            EXPECT_FALSE(semi->getTieComplete());
            const bool known1 = isCompetitor(semi->getPlayer1No());
            const bool known2 = isCompetitor(semi->getPlayer2No());
            bothKnown += known1 && known2;
            oneOpen += known1 != known2;
        }
        EXPECT_EQ(bothKnown, 1);
        EXPECT_EQ(oneOpen, 1);

        const auto &final = *c->getTies()->at(0);
        // No semi-final has been played, and a semi-final between two competitors is not settled
        // by the draw, so nobody can have reached the final.
        EXPECT_EQ(final.getPlayer1No(), OPEN);
        EXPECT_EQ(final.getPlayer2No(), OPEN);
        EXPECT_FALSE(final.getTieComplete());
        EXPECT_FALSE(c->getCompetitionComplete());
    }
}

TEST(GolfMatchPlayDraw, SmallFieldsGiveSmallBrackets)
{
    struct Case
    {
        int competitors;
        int rounds;
        bool complete;
    };
    // A lone competitor still gets one round: his tie is a final against a bye, so the competition
    // is complete as soon as it is drawn. Three competitors need 4 places, hence two rounds.
    const Case cases[] = { { 8, 3, false }, { 2, 1, false }, { 1, 1, true }, { 3, 2, false } };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.competitors);
        auto c = matchplaytest::competition(k.competitors, CountingRandom(9));
        EXPECT_EQ(c->setTies(), GolfMatchPlayCompetition::DrawOutcome::Drawn);
        EXPECT_EQ(c->getRoundsBuilt(), k.rounds);
        EXPECT_EQ(c->getCompetitionComplete(), k.complete);
        EXPECT_TRUE(placedOnceEach(*c, k.competitors));
    }

    auto eight = matchplaytest::competition(8, CountingRandom(9));
    eight->setTies();
    for (const auto &tie : *eight->getTies())
        EXPECT_FALSE(tie->getTieComplete());
    // Eight competitors fill the 8 places exactly, which leaves no bye and therefore no tie
    // decided by the draw.
    for (const auto &tie : firstRound(*eight)) {
        EXPECT_TRUE(isCompetitor(tie->getPlayer1No()));
        EXPECT_TRUE(isCompetitor(tie->getPlayer2No()));
    }

    auto two = matchplaytest::competition(2, CountingRandom(9));
    two->setTies();
    ASSERT_EQ(two->getTies()->size(), 1);
    const auto &only = *two->getTies()->at(0);
    // A set is compared because the draw decides who stands on which side.
    EXPECT_EQ(std::set<int>({ only.getPlayer1No(), only.getPlayer2No() }), std::set<int>({ 0, 1 }));

    auto one = matchplaytest::competition(1, CountingRandom(9));
    one->setTies();
    const auto &final = *one->getTies()->at(0);
    EXPECT_EQ(final.getPlayer1No(), 0);
    EXPECT_EQ(final.getPlayer2No(), BYE);
    EXPECT_EQ(final.getWinner(), GolfMatchPlayTie::PLAYER1);
    EXPECT_EQ(one->getTieName(final), "S000, P");

    auto three = matchplaytest::competition(3, CountingRandom(9));
    three->setTies();
    const auto semis = firstRound(*three);
    const auto withBye
        = std::find_if(semis.begin(), semis.end(), [](const auto &t) { return t->getPlayer2No() == BYE; });
    // Must stop the test when no bye is found, since the iterator is dereferenced next.
    ASSERT_NE(withBye, semis.end());
    EXPECT_TRUE((*withBye)->getTieComplete());
    const auto &threeFinal = *three->getTies()->at(0);
    // The competitor with the bye is carried into the final at once, on either side; the other
    // side waits for the played semi-final, so the final stays undecided.
    const int passed = (*withBye)->getPlayer1No();
    EXPECT_TRUE(threeFinal.getPlayer1No() == passed || threeFinal.getPlayer2No() == passed);
    EXPECT_FALSE(threeFinal.getTieComplete());
}

// The count depends on the competitors alone, not on the size of the bracket: 33 competitors in 64
// places use 66 numbers. Byes use none, and a first round is not drawn a second time.
TEST(GolfMatchPlayDraw, FirstRoundUsesTwoRandomNumbersPerCompetitor)
{
    for (const int n : { 1, 5, 16, 33, 70 }) {
        SCOPED_TRACE(n);
        CountingRandom random(n);
        auto c = matchplaytest::competition(n, random);
        c->setTies();
        EXPECT_EQ(random.calls(), 2 * n);
    }
}

TEST(GolfMatchPlayDraw, SameSeedGivesTheSameDraw)
{
    auto a = matchplaytest::competition(23, CountingRandom(42));
    auto b = matchplaytest::competition(23, CountingRandom(42));
    // The third draw guards against a source that is ignored: without it, a draw that came out the
    // same for any seed would pass.
    auto other = matchplaytest::competition(23, CountingRandom(43));
    a->setTies();
    b->setTies();
    other->setTies();
    EXPECT_EQ(snapshot(*a), snapshot(*b));
    EXPECT_NE(snapshot(*a), snapshot(*other));
}

TEST(GolfMatchPlayDraw, ResetTieClearsTheWayToTheFinal)
{
    auto c = matchplaytest::competition(8, CountingRandom(3));
    c->setTies();
    const auto &ties = *c->getTies();
    // Indexes 3 to 6 are the quarter-finals, 1 and 2 the semi-finals and 0 the final.
    // completeResults() has to run after each round, as it puts the winners into the ties that are
    // given results next.
    for (const int i : { 3, 4, 5, 6 })
        ties[i]->setWinner(GolfMatchPlayTie::PLAYER1, 1, 0);
    c->completeResults();
    // A win on side 2 swaps the semi-final's sides and feeders, so the reset further down has to
    // work whichever side the quarter-final now feeds.
    ties[1]->setWinner(GolfMatchPlayTie::PLAYER2, 2, 0);
    ties[2]->setWinner(GolfMatchPlayTie::PLAYER1, 2, 0);
    c->completeResults();
    ties[0]->setWinner(GolfMatchPlayTie::PLAYER1, 1, 0);
    c->completeResults();
    ASSERT_TRUE(c->getCompetitionComplete());

    // The quarter-final at index 3 feeds the semi-final at index 1.
    const int p1 = ties[3]->getPlayer1No();
    const int p2 = ties[3]->getPlayer2No();
    // The reset tie keeps its own two players, but the semi-final and final that depend on it lose
    // their result and both players. Ties 2 and 4 are off that path and keep their results.
    c->resetTie(ties[3]);
    EXPECT_FALSE(ties[3]->getTieComplete());
    EXPECT_EQ(ties[3]->getPlayer1No(), p1);
    EXPECT_EQ(ties[3]->getPlayer2No(), p2);
    for (const int i : { 1, 0 }) {
        EXPECT_FALSE(ties[i]->getTieComplete());
        EXPECT_EQ(ties[i]->getPlayer1No(), OPEN);
        EXPECT_EQ(ties[i]->getPlayer2No(), OPEN);
    }
    EXPECT_TRUE(ties[2]->getTieComplete());
    EXPECT_TRUE(ties[4]->getTieComplete());
    // The competition is complete only while its final has a result.
    EXPECT_FALSE(c->getCompetitionComplete());

    c->completeResults();
    // The other side is filled again from its own decided feeder.
    const auto &semi = *ties[1];
    // Only tie 4 is still decided, so its winner returns to the semi-final while the side fed by
    // tie 3 stays open. The set leaves the side free, because the swap moved the feeders.
    EXPECT_EQ(std::set<int>({ semi.getPlayer1No(), semi.getPlayer2No() }),
        std::set<int>({ OPEN, ties[4]->getPlayer1No() }));
}

TEST(GolfMatchPlayDraw, LaterRoundPairsTheFeedingTiesAfresh)
{
    CountingRandom random(17);
    auto c = matchplaytest::competition(16, random);
    c->setTies();
    const auto &ties = *c->getTies();
    std::set<int> winners;
    for (const auto &tie : firstRound(*c)) {
        tie->setWinner(GolfMatchPlayTie::PLAYER2, 1, 0);
        // The win on side 2 has already swapped the players, so side 1 now holds the winner.
        // Reading it before setWinner() would collect the losers.
        winners.insert(tie->getPlayer1No());
    }
    c->completeResults();
    // Clears the count of the first-round draw, so that only the draw of round 3 is measured: 4
    // ties with 2 feeders each make 8 numbers.
    random.resetCalls();
    ASSERT_EQ(c->doRandomDraw(3), GolfMatchPlayCompetition::DrawOutcome::Drawn);
    EXPECT_EQ(random.calls(), 8);

    std::multiset<int> feeders;
    std::set<int> players;
    for (const auto &tie : c->getRound(3)) {
        feeders.insert(tie->getParent1());
        feeders.insert(tie->getParent2());
        // Side 1 must come from the first feeder and side 2 from the second; if players and
        // feeders came apart, later results would be carried to the wrong side.
        EXPECT_EQ(tie->getPlayer1No(), ties[tie->getParent1()]->getPlayer1No());
        EXPECT_EQ(tie->getPlayer2No(), ties[tie->getParent2()]->getPlayer1No());
        players.insert(tie->getPlayer1No());
        players.insert(tie->getPlayer2No());
        EXPECT_FALSE(tie->getTieComplete());
    }
    // Indexes 7 to 14 are the 8 first-round ties of a 16 bracket. A multiset would show a feeder
    // that was used twice, where a set would hide it.
    EXPECT_EQ(feeders, (std::multiset<int> { 7, 8, 9, 10, 11, 12, 13, 14 }));
    EXPECT_EQ(players, winners);
    // Rounds inside are cleared; the first round keeps its results.
    EXPECT_EQ(ties[0]->getPlayer1No(), OPEN);
    EXPECT_TRUE(ties[7]->getTieComplete());
}

TEST(GolfMatchPlayDraw, LongByeChainsAreSettledToTheFinal)
{
    // A seven-round bracket left with one competitor: his way to the final
    // meets a bye in every round, more than five passes would settle.
    auto c = matchplaytest::competition(70, CountingRandom(8), true);
    c->setTies();
    ASSERT_EQ(c->getRoundsBuilt(), 7);
    // Replacing the competitors does not rebuild the bracket: it keeps its 7 rounds, and 64
    // first-round ties now share one competitor. Byes must be allowed to meet, since most of those
    // ties have no competitor.
    c->setCompetitors(*matchplaytest::numberedPlayers(1));
    EXPECT_EQ(c->doRandomDraw(7), GolfMatchPlayCompetition::DrawOutcome::Drawn);
    const auto &final = *c->getTies()->at(0);
    EXPECT_TRUE(final.getTieComplete());
    EXPECT_EQ(final.getPlayer1No(), 0);
    EXPECT_EQ(final.getPlayer2No(), BYE);
    EXPECT_TRUE(c->getCompetitionComplete());
}

// Without competitors a bracket of one tie is still built, holding two byes. Nothing needs
// placing, so no random number is used whether byes may meet or not; only the reported outcome
// differs.
TEST(GolfMatchPlayDraw, NoCompetitorsEndsTheDraw)
{
    for (const bool allow : { false, true }) {
        SCOPED_TRACE(allow);
        CountingRandom random(1);
        auto c = matchplaytest::competition(0, random, allow);
        // Byes must meet when nobody plays: the draw says so rather than
        // drawing again for ever.
        EXPECT_EQ(c->setTies(),
            allow ? GolfMatchPlayCompetition::DrawOutcome::Drawn
                  : GolfMatchPlayCompetition::DrawOutcome::ByesMeet);
        EXPECT_EQ(c->getTies()->size(), 1);
        EXPECT_EQ(random.calls(), 0);
        EXPECT_EQ(c->getTieName(*c->getTies()->at(0)), "Bye");
    }
}

// The bracket for 5 has 8 first-round places. Nine competitors cannot fit, and the refusal has to
// come before any tie is touched, or the snapshot would differ.
TEST(GolfMatchPlayDraw, GrownCompetitorListIsRefusedUnchanged)
{
    auto c = matchplaytest::competition(5, CountingRandom(6));
    c->setTies();
    const auto before = snapshot(*c);
    c->setCompetitors(*matchplaytest::numberedPlayers(9));
    EXPECT_EQ(c->doRandomDraw(3), GolfMatchPlayCompetition::DrawOutcome::NotDrawn);
    EXPECT_EQ(snapshot(*c), before);
    // Eight still fit four first-round ties.
    c->setCompetitors(*matchplaytest::numberedPlayers(8));
    EXPECT_EQ(c->doRandomDraw(3), GolfMatchPlayCompetition::DrawOutcome::Drawn);
    EXPECT_TRUE(placedOnceEach(*c, 8));
}

TEST(GolfMatchPlayDraw, RoundsOutsideTheBracketAreNotDrawn)
{
    auto c = matchplaytest::competition(5, CountingRandom(6));
    // Before setTies() there is no round to draw, so even round 1 is refused.
    EXPECT_EQ(c->doRandomDraw(1), GolfMatchPlayCompetition::DrawOutcome::NotDrawn);
    c->setTies();
    const auto before = snapshot(*c);
    // With three rounds built only 1 to 3 can be drawn; 0 and 4 are the values just outside that
    // range.
    for (const int round : { -1, 0, 4 }) {
        SCOPED_TRACE(round);
        EXPECT_EQ(c->doRandomDraw(round), GolfMatchPlayCompetition::DrawOutcome::NotDrawn);
        EXPECT_EQ(snapshot(*c), before);
    }
}

TEST(GolfMatchPlayDraw, ShrunkCompetitorListDrawsOnceAndReportsTheByes)
{
    CountingRandom random(12);
    auto c = matchplaytest::competition(8, random);
    c->setTies();
    c->setCompetitors(*matchplaytest::numberedPlayers(2));
    random.resetCalls();
    // Two competitors can reach at most 2 of the 4 ties, so two ties must pair byes however often
    // the draw is made. The 4 numbers used, 2 per competitor, prove that it was made once. The
    // ties are filled all the same.
    EXPECT_EQ(c->doRandomDraw(3), GolfMatchPlayCompetition::DrawOutcome::ByesMeet);
    EXPECT_EQ(random.calls(), 4);
    EXPECT_TRUE(placedOnceEach(*c, 2));
    EXPECT_EQ(byeVByeTies(firstRound(*c)), 2);

    // The same pairing of byes now counts as a regular draw, because the setting affects what is
    // reported and not whether the field fits.
    c->setAllowByeVBye(true);
    EXPECT_EQ(c->doRandomDraw(3), GolfMatchPlayCompetition::DrawOutcome::Drawn);
}

TEST(GolfMatchPlayDraw, LaterRoundWithTooManyByesDrawsOnceAndReportsIt)
{
    CountingRandom random(12);
    auto c = matchplaytest::competition(8, random, true);
    c->setTies();
    c->setCompetitors(*matchplaytest::numberedPlayers(1));
    // Byes may meet for this step, which leaves one quarter-final with the competitor and three
    // with two byes.
    ASSERT_EQ(c->doRandomDraw(3), GolfMatchPlayCompetition::DrawOutcome::Drawn);
    // Three of the four quarter-finals pass on a bye: two semi-finals
    // cannot keep them apart.
    c->setAllowByeVBye(false);
    random.resetCalls();
    EXPECT_EQ(c->doRandomDraw(2), GolfMatchPlayCompetition::DrawOutcome::ByesMeet);
    // Four feeders take one number each, so 4 calls mean a single draw: no redraw is tried when
    // three byes have only two ties to go to.
    EXPECT_EQ(random.calls(), 4);
    EXPECT_EQ(byeVByeTies(c->getRound(2)), 1);
    // The reported draw is still carried through: the competitor beats a bye in his semi-final and
    // another in the final.
    EXPECT_TRUE(c->getCompetitionComplete());
    EXPECT_EQ(c->getTies()->at(0)->getPlayer1No(), 0);
}

TEST(GolfMatchPlayDraw, LaterRoundKeepsByesApartWhenTheyCanBe)
{
    // Always the first choice: the quarter-finals with competitors come
    // first, so every redraw pairs the two byes until the draw parts them.
    int calls = 0;
    auto c = matchplaytest::competition(8, CountingRandom(1));
    // Replaces the seeded source before the first draw. The counter is captured by reference and
    // is declared before the competition, so it outlives it.
    c->setRandomSource([&calls] {
        ++calls;
        return 0.0;
    });
    c->setTies();
    c->setCompetitors(*matchplaytest::numberedPlayers(2));
    c->setAllowByeVBye(true);
    ASSERT_EQ(c->doRandomDraw(3), GolfMatchPlayCompetition::DrawOutcome::Drawn);
    ASSERT_EQ(byeVByeTies(firstRound(*c)), 2);
    c->setAllowByeVBye(false);

    calls = 0;
    EXPECT_EQ(c->doRandomDraw(2), GolfMatchPlayCompetition::DrawOutcome::Drawn);
    // The first attempt and at most MaxRedraws further ones use 4 numbers each. As this source
    // repeats the same pairing every time, the byes have to be parted without the help of chance
    // once the redraws run out.
    EXPECT_LE(calls, 4 * (GolfMatchPlayCompetition::MaxRedraws + 1));
    EXPECT_EQ(byeVByeTies(c->getRound(2)), 0);
    const auto &final = *c->getTies()->at(0);
    // Each semi-final now pairs a competitor with a bye and is settled at once, so both
    // competitors are already in the final.
    EXPECT_EQ(std::set<int>({ final.getPlayer1No(), final.getPlayer2No() }), std::set<int>({ 0, 1 }));

    // With chance on its side a redraw finds such a pairing by itself.
    CountingRandom random(5);
    c->setRandomSource(random.source());
    for (int draw = 0; draw < 20; ++draw) {
        random.resetCalls();
        EXPECT_EQ(c->doRandomDraw(2), GolfMatchPlayCompetition::DrawOutcome::Drawn);
        EXPECT_EQ(byeVByeTies(c->getRound(2)), 0);
        // The number of attempts varies with chance, but each uses one number per feeder, so the
        // total stays a multiple of 4.
        EXPECT_EQ(random.calls() % 4, 0);
    }
}

// Draws many fields, plays every tie to a winner and checks the bracket's
// rules at each step.
TEST(GolfMatchPlayDraw, EveryDrawPlacesEachCompetitorOnceAndCrownsOneChampion)
{
    // Results are played from an engine of their own, so they do not disturb the counted numbers
    // of the draw. Its fixed seed makes a failure repeatable.
    std::mt19937 play(2024);
    for (int seed = 1; seed <= 6; ++seed) {
        for (int n = 0; n <= 70; ++n) {
            for (const bool allow : { false, true }) {
                for (const bool roundByRound : { false, true }) {
                    SCOPED_TRACE(testing::Message() << "seed " << seed << " n " << n << " allow " << allow
                                                    << " round by round " << roundByRound);
                    // n stays below 1000, so each pair of seed and n gets its own random sequence.
                    CountingRandom random(std::uint64_t(seed) * 1000 + std::uint64_t(n));
                    auto c = matchplaytest::competition(n, random, allow);
                    const bool drawn = c->setTies() == GolfMatchPlayCompetition::DrawOutcome::Drawn;
                    const int rounds = c->getRoundsBuilt();
                    const int firstTies = GolfMatchPlayCompetition::getRoundTies(rounds);

                    ASSERT_EQ(rounds, c->getBracketRounds());
                    ASSERT_EQ(c->getTies()->size(), GolfMatchPlayCompetition::getTotalTies(rounds));
                    ASSERT_EQ(random.calls(), 2 * n);
                    ASSERT_TRUE(placedOnceEach(*c, n));

                    // Byes: one competitor at least in every first-round tie
                    // when there are enough, and n - T ties with two.
                    const auto leaves = firstRound(*c);
                    // For example, 5 competitors in 4 ties leave 5 - 4 = 1 tie with two of them,
                    // and 64 in 32 ties leave 32.
                    const int two = int(std::count_if(leaves.begin(), leaves.end(), [](const auto &t) {
                        return isCompetitor(t->getPlayer1No()) && isCompetitor(t->getPlayer2No());
                    }));
                    if (n >= 1) {
                        ASSERT_TRUE(drawn);
                        ASSERT_EQ(byeVByeTies(leaves), 0);
                        ASSERT_EQ(two, n - firstTies > 0 ? n - firstTies : 0);
                        for (const auto &t : leaves)
                            ASSERT_TRUE(isCompetitor(t->getPlayer1No()));
                    } else {
                        ASSERT_EQ(drawn, allow);
                        ASSERT_EQ(byeVByeTies(leaves), 1);
                    }

                    std::multiset<int> losers;
                    // Plays from the first round inwards to the final. In the round-by-round runs
                    // each inner round is drawn again just before it is played, when its feeders
                    // are decided; otherwise the pairings made by setTies() stand.
                    for (int r = rounds; r >= 1; --r) {
                        if (roundByRound && r < rounds) {
                            random.resetCalls();
                            ASSERT_EQ(c->doRandomDraw(r), GolfMatchPlayCompetition::DrawOutcome::Drawn);
                            ASSERT_LE(random.calls(),
                                2L * GolfMatchPlayCompetition::getRoundTies(r)
                                    * (GolfMatchPlayCompetition::MaxRedraws + 1));
                            std::multiset<int> feeders;
                            for (const auto &t : c->getRound(r)) {
                                feeders.insert(t->getParent1());
                                feeders.insert(t->getParent2());
                            }
                            std::multiset<int> outer;
                            // Tie numbers start at 1 but feeders are list indexes, hence no - 1.
                            // For the final, round 2 has numbers 2 and 3, so the feeders must be 1
                            // and 2.
                            for (int no = GolfMatchPlayCompetition::getRoundFirstTieNo(r + 1);
                                 no <= GolfMatchPlayCompetition::getRoundLastTieNo(r + 1); ++no)
                                outer.insert(no - 1);
                            ASSERT_EQ(feeders, outer);
                        }
                        for (const auto &t : c->getRound(r)) {
                            if (t->getTieComplete()) {
                                ASSERT_EQ(t->getWinner(), GolfMatchPlayTie::PLAYER1);
                                // Only a bye settles a tie by itself.
                                ASSERT_EQ(t->getPlayer2No(), BYE);
                                continue;
                            }
                            ASSERT_TRUE(isCompetitor(t->getPlayer1No()));
                            ASSERT_TRUE(isCompetitor(t->getPlayer2No()));
                            const int side = std::uniform_int_distribution<int>(1, 2)(play);
                            t->setWinner(side, 1, 0);
                            // After setWinner() the loser is on side 2 whichever side won. The tie
                            // has to be recorded before the next round, as completeResults() moves
                            // the winner on.
                            losers.insert(t->getPlayer2No());
                            c->completeResults();
                        }
                    }

                    const auto &final = *c->getTies()->at(0);
                    ASSERT_TRUE(final.getTieComplete());
                    ASSERT_TRUE(c->getCompetitionComplete());
                    if (n == 0) {
                        ASSERT_EQ(final.getPlayer1No(), BYE);
                        // With nobody in the field a bye wins the final, so there is no champion
                        // to check.
                        continue;
                    }
                    const int champion = final.getPlayer1No();
                    ASSERT_TRUE(champion >= 0 && champion < n);
                    // Every played tie knocks out one competitor, so n competitors need n - 1
                    // losers. Those are all different and do not include the champion, which
                    // accounts for the whole field.
                    ASSERT_EQ(int(losers.size()), n - 1);
                    ASSERT_EQ(losers.count(champion), 0u);
                    ASSERT_EQ(std::set<int>(losers.begin(), losers.end()).size(), losers.size());
                }
            }
        }
    }
}
