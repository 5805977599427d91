/*
 * Checks the knockout rules without opening a window: possible results, shots, draws, the
 * bracket's layout, its printed pages and the changes to a file's competitions. The draw tests
 * share one path: build a competition, draw a round by hand or automatically, set winners on its
 * ties, then call completeResults() so that the results reach the next round. Rounds are numbered
 * back from the final, which is round 1 and is found at index 0 of the ties. Passing 0 as the
 * round starts the draw with the first round to be played.
 */
#include "MatchPlayTestSupport.h"
#include "golf/competitions/matchplay/MatchPlayBracketLayout.h"
#include "golf/competitions/matchplay/MatchPlayCommitRules.h"
#include "golf/competitions/matchplay/MatchPlayPrintPlan.h"
#include "golf/competitions/matchplay/MatchPlayRoundDraw.h"
#include "golf/competitions/matchplay/MatchPlayTieRules.h"
#include "golf/model/GolfHandicapReset.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/model/GolfHole.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayerList.h"

#include <gtest/gtest.h>

#include <set>

using namespace golf;

namespace {

using Tie = GolfMatchPlayTie;
using Outcome = GolfMatchPlayCompetition::DrawOutcome;

// Takes the y of each tie's box in order, so that a column's vertical spacing can be compared as
// one list.
std::vector<int> tops(const MatchPlayBracketLayout::Column &column)
{
    std::vector<int> out;
    for (const QRect &r : column.bounds)
        out.push_back(r.y());
    return out;
}

} // namespace

// A match stops as soon as a player is up by more holes than are left, so the lead can pass the
// holes left by two at most. "3 & 0" fails because the player was at least 2 up with one to play
// and had already won.
TEST(MatchPlayTieRules, ResultsAMatchCanEndWith)
{
    struct Case
    {
        const char *up;
        const char *left;
        // Null marks a score that is accepted; otherwise this is the exact message of the refusal.
        const char *message;
    };
    const Case cases[] = {
        { "1", "0", nullptr },
        { "2", "0", nullptr },
        { "2", "1", nullptr },
        { "3", "2", nullptr },
        { "10", "8", nullptr },
        { "0", "0", "This tie must be won by at least 1 hole" },
        { "1", "1", "A player must be up by more holes than there are left to play" },
        { "3", "0", "It is not possible to win a matchplay match by the score entered" },
        { "4", "1", "It is not possible to win a matchplay match by the score entered" },
        { "x", "1", "Please enter the score as two whole numbers" },
        { "2.5", "1", "Please enter the score as two whole numbers" },
        { "1", "-1", "There cannot be fewer than 0 holes left to play" },
        // No more holes up than the 18 - left played.
        { "9", "8", nullptr },
        { "12", "10", "A player cannot be up by more holes than have been played" },
        { "11", "9", "A player cannot be up by more holes than have been played" },
        { "10", "9", "A player cannot be up by more holes than have been played" },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.up) + " & " + k.left);
        const auto refused
            = MatchPlayTieRules::checkValid(QString::fromLatin1(k.up), QString::fromLatin1(k.left));
        // The null has to be dealt with here, before the message is turned into a string for
        // comparison.
        if (!k.message) {
            EXPECT_FALSE(refused.has_value());
            continue;
        }
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->getTitle(), QStringLiteral("Invalid Field/Fields"));
        EXPECT_EQ(refused->getMessage(), QString::fromLatin1(k.message));
    }
}

// The numbers given to setWinner() are the holes up and the holes left. A win by 0 and 0 is how a
// bye is stored, and a tie without a winner has an empty score.
TEST(MatchPlayTieRules, ScoresAndShots)
{
    Tie up;
    up.setWinner(Tie::PLAYER1, 2, 0);
    Tie andLeft;
    andLeft.setWinner(Tie::PLAYER2, 3, 2);
    Tie bye;
    bye.setWinner(Tie::PLAYER1, 0, 0);
    EXPECT_EQ(MatchPlayTieRules::scoreText(up), QStringLiteral("2 UP"));
    EXPECT_EQ(MatchPlayTieRules::scoreText(andLeft), QStringLiteral("3 & 2"));
    EXPECT_EQ(MatchPlayTieRules::scoreText(bye), QStringLiteral("Bye"));
    EXPECT_EQ(MatchPlayTieRules::scoreText(Tie()), QString());

    // The gap of 8 at 0.75 gives 6 shots to the higher handicap, on side 1; the side that receives
    // none shows a dash.
    const auto quarter = MatchPlayTieRules::shots(18, 10, 0.75f);
    EXPECT_EQ(quarter.side1, QStringLiteral("6"));
    EXPECT_EQ(quarter.side2, QStringLiteral("-"));
    EXPECT_EQ(MatchPlayTieRules::playingHandicap(12.4f), 12);
    EXPECT_EQ(MatchPlayTieRules::playingHandicap(12.6f), 13);
    // Each handicap is rounded before the gap is taken: 12.4 and 12.6 become 12 and 13, which
    // gives one shot. Their raw gap of 0.2 would round to none.
    const auto close = MatchPlayTieRules::shots(
        MatchPlayTieRules::playingHandicap(12.4f), MatchPlayTieRules::playingHandicap(12.6f), 1.0f);
    EXPECT_EQ(close.side1, QStringLiteral("-"));
    EXPECT_EQ(close.side2, QStringLiteral("1"));
    const auto level = MatchPlayTieRules::shots(9, 9, 1.0f);
    EXPECT_EQ(level.side1, QStringLiteral("-"));
    EXPECT_EQ(level.side2, QStringLiteral("-"));
}

// Works out the shots twice, hole by hole on a card and in one step from the gap, and requires
// both to match the table. Halves round up: 15 at 0.7 is 10.5 and gives 11, while 5 at 0.875 is
// 4.375 and gives 4.
TEST(MatchPlayTieRules, ShotsAtAnAllowanceAreTheCardEnginesShots)
{
    struct Case
    {
        float multiplier;
        int gap;
        int shots;
    };
    // In double 5 x 0.9f + 0.5 falls just short of 5, 15 x 0.9f of 14 and
    // 5 x 0.7f of 4; the card engine works in float and gives them.
    const Case cases[] = {
        { 0.7f, 5, 4 },
        { 0.7f, 15, 11 },
        { 0.875f, 5, 4 },
        { 0.875f, 15, 13 },
        { 0.9f, 5, 5 },
        { 0.9f, 15, 14 },
        { 1.0f, 5, 5 },
        { 1.0f, 15, 15 },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::to_string(k.gap) + " at " + std::to_string(k.multiplier));
        // The card engine: a card of the gap's handicap at the allowance,
        // one shot on each hole whose stroke index it reaches.
        int onTheCard = 0;
        // Each stroke index from 1 to 18 is used once, so the sum is what a full round would give.
        for (int si = 1; si <= 18; ++si) {
            GolfHole hole;
            hole.setSI(si);
            hole.setPar(4);
            hole.setHandicap(k.gap);
            hole.setHcapMultiplier(k.multiplier);
            onTheCard += hole.getShotsRecd();
        }
        EXPECT_EQ(onTheCard, k.shots);
        const QString expected = QString::number(k.shots);
        // The gap is laid on top of a handicap of 10, first on side 1 and then on side 2, because
        // the shots must follow the higher handicap and not the side.
        const auto higherFirst = MatchPlayTieRules::shots(10 + k.gap, 10, k.multiplier);
        EXPECT_EQ(higherFirst.side1, expected);
        EXPECT_EQ(higherFirst.side2, QStringLiteral("-"));
        const auto higherSecond = MatchPlayTieRules::shots(10, 10 + k.gap, k.multiplier);
        EXPECT_EQ(higherSecond.side1, QStringLiteral("-"));
        EXPECT_EQ(higherSecond.side2, expected);
    }
}

// A tie refers to its competitors by their place in the list, so a shorter list can leave a side
// pointing past the end. Such a side is named "Bye" and its tie takes no result.
TEST(MatchPlayTieRules, ASidePastTheCompetitorsIsAByeAndCannotBePlayed)
{
    auto c = matchplaytest::competition(4);
    ASSERT_EQ(MatchPlayRoundDraw::startManualDraw(*c, 0), 2);
    // The pairs are places in the competitor list, counted from 0, so the second semi-final is
    // between the third and fourth competitors.
    MatchPlayRoundDraw::applyPairings(*c, 2, { { 0, 1 }, { 2, 3 } });
    const auto semis = c->getRound(2);
    ASSERT_EQ(semis.size(), 2u);
    EXPECT_TRUE(MatchPlayTieRules::isEnterable(*c, *semis[0]));
    EXPECT_TRUE(MatchPlayTieRules::isEnterable(*c, *semis[1]));
    EXPECT_EQ(MatchPlayTieRules::sideName(*c, *semis[1], 2), QStringLiteral("First3 Surname3"));

    // The last competitor taken out after the draw.
    GolfPlayerList &competitors = *c->getCompetitors();
    // Selects the competitor at place 3, the one that deleteCurrent() then removes. Places 0 to 2
    // keep their meaning, so the first semi-final is untouched.
    ASSERT_TRUE(competitors.getItem(3));
    competitors.deleteCurrent();
    EXPECT_EQ(MatchPlayTieRules::sideName(*c, *semis[1], 2), QStringLiteral("Bye"));
    EXPECT_EQ(MatchPlayTieRules::sideName(*c, *semis[1], 1), QStringLiteral("First2 Surname2"));
    EXPECT_FALSE(MatchPlayTieRules::isEnterable(*c, *semis[1]));
    EXPECT_TRUE(MatchPlayTieRules::isEnterable(*c, *semis[0]));

    // A decided tie takes no second result; an open side is no competitor.
    semis[0]->setWinner(Tie::PLAYER1, 2, 1);
    EXPECT_FALSE(MatchPlayTieRules::isEnterable(*c, *semis[0]));
    // The final has no competitors yet because neither semi-final has sent a winner on.
    EXPECT_FALSE(MatchPlayTieRules::isEnterable(*c, *c->getTies()->at(0)));
}

// A result may be taken back while no real match has been decided on the strength of it. Ties
// settled by a bye do not block this; the check looks through them to the next real match.
TEST(MatchPlayTieRules, AResultIsResetableUntilTheNextRealMatchHasOne)
{
    // Five drawn by hand: 0 v 1, a bye v a bye, 2 v 3, 4 v a bye. The winner
    // of 0 v 1 meets a bye in the semi-final and goes straight on.
    auto c = matchplaytest::competition(5);
    ASSERT_EQ(MatchPlayRoundDraw::startManualDraw(*c, 0), 3);
    MatchPlayRoundDraw::applyPairings(*c, 3, { { 0, 1 }, { Tie::BYE, Tie::BYE }, { 2, 3 }, { 4, Tie::BYE } });
    const auto first = c->getRound(3);
    const GolfMatchPlayTiePtr match = first[0];
    // Three ties that cannot be reset: one not yet played, one of two byes, and one that a
    // competitor won through a bye.
    EXPECT_FALSE(MatchPlayTieRules::isTieResetable(*c, match));
    EXPECT_FALSE(MatchPlayTieRules::isTieResetable(*c, first[1]));
    EXPECT_FALSE(MatchPlayTieRules::isTieResetable(*c, first[3]));

    match->setWinner(Tie::PLAYER2, 2, 1);
    // Carries the winner into the semi-final, and since the other side there is a bye, settles
    // that tie as well.
    c->completeResults();
    const GolfMatchPlayTiePtr semi = c->getTieChild(match);
    ASSERT_TRUE(semi);
    ASSERT_TRUE(semi->getTieComplete());
    EXPECT_TRUE(MatchPlayTieRules::isTieResetable(*c, match));

    // The other semi-final and then the final decided: the chain through the
    // bye reaches a real match with a result.
    first[2]->setWinner(Tie::PLAYER1, 1, 0);
    c->completeResults();
    EXPECT_TRUE(MatchPlayTieRules::isTieResetable(*c, match));
    const GolfMatchPlayTiePtr otherSemi = c->getTieChild(first[2]);
    otherSemi->setWinner(Tie::PLAYER1, 3, 2);
    c->completeResults();
    // The two halves now differ. The winner of 0 v 1 has only passed a bye and the final is open,
    // so that result can still go; 2 v 3 led to a semi-final that has been played, so it cannot.
    EXPECT_TRUE(MatchPlayTieRules::isTieResetable(*c, match));
    EXPECT_FALSE(MatchPlayTieRules::isTieResetable(*c, first[2]));
    c->getTies()->at(0)->setWinner(Tie::PLAYER2, 1, 0);
    c->completeResults();
    EXPECT_FALSE(MatchPlayTieRules::isTieResetable(*c, match));
    // No tie follows the final, so nothing can block its reset.
    EXPECT_TRUE(MatchPlayTieRules::isTieResetable(*c, c->getTies()->at(0)));
}

// Draws the quarter-finals and then the semi-finals, and checks the layout after each. The three
// columns are the previous, current and next rounds, with the round being shown in the middle.
TEST(MatchPlayBracketLayout, TheFirstRoundByRoundDrawOfEight)
{
    auto c = matchplaytest::competition(8);
    // Eight competitors make four ties, so the first round drawn is round 3.
    const auto drawn = MatchPlayRoundDraw::autoDraw(*c, 0);
    EXPECT_EQ(drawn.outcome, Outcome::Drawn);
    EXPECT_EQ(drawn.round, 3);
    EXPECT_EQ(c->getRoundsBuilt(), 3);
    EXPECT_EQ(c->getRoundDrawn(), 3);

    const MatchPlayBracketLayout layout(*c, drawn.round, MatchPlayBracketLayout::Access::Editable);
    EXPECT_EQ(layout.currentRound, 3);
    EXPECT_EQ(layout.prevTitle, QString());
    EXPECT_EQ(layout.currTitle, QStringLiteral("Quarter-Finals"));
    EXPECT_EQ(layout.nextTitle, QStringLiteral("Semi-Finals"));
    ASSERT_EQ(layout.columns.size(), 3u);
    EXPECT_FALSE(layout.columns[0].filled);
    EXPECT_TRUE(layout.columns[1].filled);
    EXPECT_EQ(layout.columns[1].x, 313);
    // Four boxes, 71 apart from top to top.
    EXPECT_EQ(tops(layout.columns[1]), (std::vector<int> { 0, 71, 142, 213 }));
    EXPECT_FALSE(layout.columns[2].filled);
    EXPECT_TRUE(layout.connectors.empty());
    // The quarter-finals are the first round and the semi-finals are not drawn, so there is
    // nothing to move to on either side.
    EXPECT_FALSE(layout.prevVisible);
    EXPECT_FALSE(layout.nextVisible);
    EXPECT_TRUE(layout.drawButtonsVisible);
    EXPECT_FALSE(
        MatchPlayBracketLayout(*c, drawn.round, MatchPlayBracketLayout::Access::ReadOnly).drawButtonsVisible);

    // The semi-finals drawn: both gaps joined when shown from the quarters'
    // side, the quarters in the left column, ">>>" gone on the drawn round.
    const auto semis = MatchPlayRoundDraw::autoDraw(*c, 3);
    EXPECT_EQ(semis.round, 2);
    const MatchPlayBracketLayout two(*c, 2, MatchPlayBracketLayout::Access::Editable);
    EXPECT_EQ(two.prevTitle, QStringLiteral("Quarter-Finals"));
    EXPECT_TRUE(two.prevVisible);
    EXPECT_FALSE(two.nextVisible);
    // Each semi-final is centred between the two ties that feed it: halfway between 0 and 71 is
    // 35, and between 142 and 213 it is 177, both rounded down.
    EXPECT_EQ(tops(two.columns[1]), (std::vector<int> { 35, 177 }));
    ASSERT_EQ(two.connectors.size(), 4u);
    // The connector starts at 290 and is 23 wide, so it ends at 313, where the middle column
    // begins.
    EXPECT_EQ(two.connectors[0].bounds, QRect(290, 32, 23, 20));
    EXPECT_EQ(two.connectors[1].bounds, QRect(290, 85, 23, 20));
}

// The number of rounds is the smallest that has room for everybody: nine competitors do not fit in
// the 8 places of three rounds and need four, while two need only the final. Below two competitors
// there is nothing to draw.
TEST(MatchPlayBracketLayout, RoundCountsAndRefusals)
{
    auto nine = matchplaytest::competition(9);
    EXPECT_EQ(nine->getBracketRounds(), 4);
    MatchPlayRoundDraw::autoDraw(*nine, 0);
    EXPECT_EQ(MatchPlayBracketLayout(*nine, 4, MatchPlayBracketLayout::Access::Editable).currTitle,
        QStringLiteral("Last 16"));
    // Asked again after the draw, because drawing and laying out must not change the count.
    EXPECT_EQ(nine->getBracketRounds(), 4);

    auto two = matchplaytest::competition(2);
    EXPECT_EQ(two->getBracketRounds(), 1);
    const auto drawn = MatchPlayRoundDraw::autoDraw(*two, 0);
    EXPECT_EQ(drawn.round, 1);
    const MatchPlayBracketLayout final(*two, 1, MatchPlayBracketLayout::Access::Editable);
    EXPECT_EQ(final.currTitle, QStringLiteral("Final"));
    // The final is the last round, so no further draw is offered even when editing.
    EXPECT_FALSE(final.drawButtonsVisible);
    EXPECT_EQ(two->getBracketRounds(), 1);

    for (const int n : { 0, 1 }) {
        auto few = matchplaytest::competition(n);
        ASSERT_TRUE(MatchPlayRoundDraw::refusal(*few).has_value());
        // Both ways of drawing have to refuse by themselves and leave the competition undrawn, not
        // just refusal() when it is asked first.
        EXPECT_EQ(MatchPlayRoundDraw::autoDraw(*few, 0).outcome, Outcome::NotDrawn);
        EXPECT_FALSE(few->getCompetitionDrawn());
        EXPECT_EQ(few->getRoundsBuilt(), 0);
        EXPECT_FALSE(MatchPlayRoundDraw::startManualDraw(*few, 0).has_value());
        EXPECT_FALSE(few->getCompetitionDrawn());
    }
    EXPECT_FALSE(MatchPlayRoundDraw::refusal(*two).has_value());

    // Undrawn: "Final" on the left and nothing else.
    auto fresh = matchplaytest::competition(4);
    // Round 0 is what a competition without a draw shows; the draw buttons must be there, as they
    // are the way forward.
    const MatchPlayBracketLayout none(*fresh, 0, MatchPlayBracketLayout::Access::Editable);
    EXPECT_EQ(none.prevTitle, QStringLiteral("Final"));
    EXPECT_EQ(none.currTitle, QString());
    EXPECT_TRUE(none.drawButtonsVisible);
    EXPECT_FALSE(none.prevVisible);
    EXPECT_FALSE(none.nextVisible);
}

// Follows results up to the final and back again. Resetting a tie also clears the later tie that
// depended on it, and completeResults() has to run after each change before the competition's
// state is read.
TEST(MatchPlayRoundDraw, ResultsCarryAndResetsTakeThemBack)
{
    auto c = matchplaytest::competition(4);
    MatchPlayRoundDraw::autoDraw(*c, 0);
    // Draws the final as well, so that a semi-final winner has a side to go to.
    MatchPlayRoundDraw::autoDraw(*c, 2);
    const auto semis = c->getRound(2);
    const GolfMatchPlayTiePtr semi = semis[0];
    // Kept before the result is set, since completing it swaps the sides.
    const int side1 = semi->getPlayer1No();
    const int side2 = semi->getPlayer2No();
    semi->setWinner(Tie::PLAYER2, 3, 2);
    c->completeResults();
    // The winner is moved to side 1, so a win for side 2 exchanges the two numbers. The score
    // stays the same.
    EXPECT_EQ(semi->getPlayer1No(), side2);
    EXPECT_EQ(semi->getPlayer2No(), side1);
    EXPECT_EQ(MatchPlayTieRules::scoreText(*semi), QStringLiteral("3 & 2"));
    const GolfMatchPlayTiePtr final = c->getTies()->at(0);
    // The draw may put either semi-final on either side of the final. Ties are indexed from the
    // final at 0, so parent 1 is the first semi-final, and this picks the side it feeds.
    const int fedSide = final->getParent1() == 1 ? final->getPlayer1No() : final->getPlayer2No();
    EXPECT_EQ(fedSide, side2);

    semis[1]->setWinner(Tie::PLAYER1, 1, 0);
    c->completeResults();
    final->setWinner(Tie::PLAYER1, 2, 0);
    c->completeResults();
    EXPECT_TRUE(c->getCompetitionComplete());
    c->resetTie(final);
    c->completeResults();
    EXPECT_FALSE(c->getCompetitionComplete());

    final->setWinner(Tie::PLAYER1, 2, 0);
    c->completeResults();
    // The final was decided with this semi-final's winner in it, so it must fall too; the other
    // semi-final keeps its result.
    c->resetTie(semi);
    c->completeResults();
    EXPECT_FALSE(semi->getTieComplete());
    EXPECT_FALSE(final->getTieComplete());
    EXPECT_FALSE(c->getCompetitionComplete());
    EXPECT_TRUE(semis[1]->getTieComplete());
}

// Three competitors fill the four places of round 2 with one bye. The pairings then applied are
// made up for the test, with two byes together, to see a bye travel on to the final.
TEST(MatchPlayRoundDraw, AByeAgainstAByePassesAByeOn)
{
    auto c = matchplaytest::competition(3);
    const auto round = MatchPlayRoundDraw::startManualDraw(*c, 0);
    ASSERT_EQ(round, 2);
    const auto slips = MatchPlayRoundDraw::entries(*c, 2);
    ASSERT_EQ(slips.size(), 4u);
    // Every competitor, and one bye.
    std::vector<int> competitors;
    for (const auto &slip : slips)
        competitors.push_back(slip.getThisTie());
    // The slips may come in any order, so they are sorted before comparing; the value for a bye
    // sorts below place 0.
    std::sort(competitors.begin(), competitors.end());
    EXPECT_EQ(competitors, (std::vector<int> { Tie::BYE, 0, 1, 2 }));

    // A bye drawn against a bye: settled for side 1, a bye into the final.
    MatchPlayRoundDraw::applyPairings(*c, 2, { { Tie::BYE, Tie::BYE }, { 0, 1 } });
    const auto semis = c->getRound(2);
    EXPECT_TRUE(semis[0]->getTieComplete());
    // A reference to the tie itself, so the checks after completeResults() see its new sides.
    const auto &final = *c->getTies()->at(0);
    EXPECT_EQ(final.getPlayer1No(), Tie::BYE);
    semis[1]->setWinner(Tie::PLAYER1, 2, 1);
    c->completeResults();
    // The player against the bye: the sides swap so that the winner leads.
    EXPECT_EQ(final.getPlayer1No(), 0);
    EXPECT_EQ(final.getPlayer2No(), Tie::BYE);
    EXPECT_TRUE(final.getTieComplete());
    EXPECT_TRUE(c->getCompetitionComplete());
}

// Covers two small choices behind pairing by hand: which remaining slips are put on offer, and
// where the second choice goes when both would name the same slip.
TEST(MatchPlayRoundDraw, TheTieDialogsOffersAndChoices)
{
    MatchPlayRoundDraw::Slips remaining {
        { QStringLiteral("Smith, A"), 0, 0, 0 },
        { QStringLiteral("Bye"), Tie::BYE, -1, -1 },
        { QStringLiteral("Adams, B"), 1, 1, 1 },
        { QStringLiteral("Bye"), Tie::BYE, -1, -1 },
        { QStringLiteral("Bye"), Tie::BYE, -1, -1 },
    };
    const std::vector<int> offered = MatchPlayRoundDraw::offered(remaining);
    // The result holds indexes into the remaining slips. Byes come first, then the names in order,
    // so Adams (2) precedes Smith (0). Two of the three byes are enough, as a tie has two sides.
    EXPECT_EQ(offered, (std::vector<int> { 1, 3, 2, 0 }));

    // Different choices are left alone. Equal ones move the other to the next entry, 1 to 2, or
    // back by one at the end of the list, 3 to 2.
    EXPECT_EQ(MatchPlayRoundDraw::otherChoice(0, 1, 4), 1);
    EXPECT_EQ(MatchPlayRoundDraw::otherChoice(1, 1, 4), 2);
    EXPECT_EQ(MatchPlayRoundDraw::otherChoice(3, 3, 4), 2);
    EXPECT_EQ(MatchPlayRoundDraw::otherChoice(1, 1, 2), 0);
}

// The first argument is the number of rounds and the second the round drawn so far, with 0 for
// none. A small bracket fits on one page; a larger one has outer pages, joined by letters to an
// inner page when the draw has gone far enough to need it.
TEST(MatchPlayPrintPlan, PagesByTheRoundCount)
{
    const auto five = MatchPlayPrintPlan::plan(3, 0);
    ASSERT_EQ(five.size(), 1u);
    EXPECT_EQ(five[0].outerRound, 3);
    EXPECT_EQ(five[0].innerRound, 1);
    // Positions count from 0, so the four ties of round 3 end at 3.
    EXPECT_EQ(five[0].lastPosition, 3);

    const QStringList letters = MatchPlayPrintPlan::letters();
    // A to Z make 26 and AA to AF six more, one letter for each of the 32 places on the left of
    // the inner page.
    ASSERT_EQ(letters.size(), 32);
    EXPECT_EQ(letters.last(), QStringLiteral("AF"));
    const auto start = MatchPlayPrintPlan::plan(6, 0);
    // One inner page from round 5 inwards and two outer pages for round 6. Its 32 ties are split
    // 16 to a page, so the second outer page starts at position 16 and at letter Q.
    ASSERT_EQ(start.size(), 3u);
    EXPECT_EQ(start[0].outerRound, 5);
    EXPECT_EQ(start[0].lastPosition, 15);
    EXPECT_EQ(start[0].leftLetters, letters);
    EXPECT_EQ(start[1].rightLetters.first(), QStringLiteral("A"));
    EXPECT_EQ(start[1].rightLetters.last(), QStringLiteral("P"));
    EXPECT_EQ(start[2].rightLetters.first(), QStringLiteral("Q"));
    EXPECT_EQ(start[2].rightLetters.last(), QStringLiteral("AF"));
    EXPECT_EQ(start[2].firstPosition, 16);
    EXPECT_EQ(start[2].innerRound, 6);

    // Drawn in to round 7 of 8: no inner page, the outer pages stop there.
    const auto deep = MatchPlayPrintPlan::plan(8, 7);
    ASSERT_EQ(deep.size(), 8u);
    EXPECT_EQ(deep[0].innerRound, 7);
    // The 32 letters are shared among eight outer pages, which leaves four on each.
    EXPECT_EQ(deep[7].rightLetters.size(), 4);

    // 1025 competitors need eleven rounds: nothing to print.
    EXPECT_TRUE(MatchPlayPrintPlan::plan(11, 0).empty());
    // Given a competition, the plan works out the rounds itself: 5 competitors need three and 33
    // need six, so the page counts match those above.
    EXPECT_EQ(MatchPlayPrintPlan::plan(*matchplaytest::competition(5)).size(), 1u);
    EXPECT_EQ(MatchPlayPrintPlan::plan(*matchplaytest::competition(33)).size(), 3u);
}

// The handicap is that of the latest reset on or before the time asked about. Whatever cannot be
// looked up, such as a bye, a missing file or a place past the list, gives 0 and not an error.
TEST(MatchPlayTieRules, ACompetitorsHandicapComesFromTheFileAtTheMoment)
{
    auto c = matchplaytest::competition(2);
    const GolfFilePtr file = matchplaytest::fileWith(c);
    const GolfPlayerPtr second = c->getCompetitors()->items().at(1);
    // Milliseconds in 64 bits: 25 days are 2,160,000,000, more than a 32-bit int can hold.
    const qint64 day = 24LL * 60 * 60 * 1000;
    // Both resets belong to the second competitor, so place 1 has a history and place 0 has none.
    // Day 15 falls between the two and must give the earlier value, 12.4.
    for (const auto &[date, handicap] : { std::pair { 10 * day, 12.4f }, std::pair { 20 * day, 8.0f } }) {
        auto reset = std::make_shared<GolfHandicapReset>();
        reset->setPlayer(second);
        reset->setDate(date);
        reset->setHandicapReset(handicap);
        file->getHandicapResetList()->add(reset);
    }
    struct Case
    {
        const char *what;
        int player;
        const GolfFile *file;
        qint64 now;
        float handicap;
    };
    const Case cases[] = {
        { "after the first reset", 1, file.get(), 15 * day, 12.4f },
        { "after the second reset", 1, file.get(), 25 * day, 8.0f },
        { "a player without history", 0, file.get(), 25 * day, 0.0f },
        { "no file", 1, nullptr, 25 * day, 0.0f },
        { "a bye", GolfMatchPlayTie::BYE, file.get(), 25 * day, 0.0f },
        { "past the competitors", 2, file.get(), 25 * day, 0.0f },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_FLOAT_EQ(MatchPlayTieRules::currentHandicap(*c, k.player, k.file, k.now), k.handicap);
    }
}

// Adding and amending return an error when the name is already taken, and nothing when the change
// was made. The list size and the stored values are checked as well, since a refusal must leave
// both as they were.
TEST(MatchPlayCommitRules, AddAmendAndRemoveOnTheFilesKnockouts)
{
    auto spring = matchplaytest::competition(4);
    spring->setName(QStringLiteral("Spring"));
    const GolfFilePtr file = matchplaytest::fileWith(spring);
    GolfMatchPlayCompetitionList &list = *file->getMatchPlayCompetitionList();

    // A second competition under a name the list holds is refused.
    auto clash = std::make_shared<GolfMatchPlayCompetition>();
    clash->setName(QStringLiteral("Spring"));
    const auto refused = MatchPlayCommitRules::add(list, clash);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->getTitle(), QStringLiteral("Competition Already Exists"));
    EXPECT_EQ(list.size(), 1);
    auto autumn = std::make_shared<GolfMatchPlayCompetition>();
    autumn->setName(QStringLiteral("Autumn"));
    EXPECT_FALSE(MatchPlayCommitRules::add(list, autumn).has_value());
    EXPECT_EQ(list.size(), 2);

    // An edited copy taking another's name is refused and changes nothing;
    // under a name of its own the stored competition takes it over.
    const GolfMatchPlayCompetitionPtr copy = spring->clone();
    copy->setName(QStringLiteral("Autumn"));
    const auto taken = MatchPlayCommitRules::amend(list, *spring, *copy);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->getTitle(), QStringLiteral("Competition Already Exists"));
    EXPECT_EQ(spring->getName(), QStringLiteral("Spring"));
    copy->setName(QStringLiteral("Summer"));
    copy->setHcapMultiplier(0.75f);
    EXPECT_FALSE(MatchPlayCommitRules::amend(list, *spring, *copy).has_value());
    // The stored object itself takes the new values, so pointers held to it remain good; the list
    // still holds this same one at the end.
    EXPECT_EQ(spring->getName(), QStringLiteral("Summer"));
    EXPECT_EQ(spring->getHcapMultiplier(), 0.75f);

    // Removing takes out that very competition, and only once.
    MatchPlayCommitRules::remove(list, autumn);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.items().front(), spring);
    // Neither is in the list now: autumn has just been removed and clash was refused at the start.
    // Removing them must do nothing, and above all not take out the one that remains.
    MatchPlayCommitRules::remove(list, autumn);
    MatchPlayCommitRules::remove(list, clash);
    EXPECT_EQ(list.size(), 1);
}
