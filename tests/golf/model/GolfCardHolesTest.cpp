/*
 * Tests the block of eighteen holes behind a golf card: par, SI, yards and scores go in hole by
 * hole, and totals, net scores, stableford points and validity come out. Shots, net scores and
 * points are stored on each hole and worked out again by some setters only, so the order of calls
 * matters. A hole can be disabled or excluded; both take it out of the totals, but they differ in
 * the count back. Most tests start from layOut, whose par is 72 and whose SI equals the hole
 * number, so a full handicap of 9 gives a shot on holes 1 to 9.
 */
#include "golf/model/GolfCardHoles.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using golf::GolfCardHoles;

namespace {

// A valid layout: par 4 and 300 + hole yards everywhere, SI equal to the hole number.
void layOut(GolfCardHoles &holes)
{
    for (int hole = 1; hole <= 18; ++hole) {
        holes.setHolePar(hole, 4);
        holes.setHoleSI(hole, hole);
        holes.setHoleYards(hole, 300 + hole);
    }
}

} // namespace

// All holes count from the start, even while they have no par or SI, so a shorter round has to
// exclude the rest explicitly.
TEST(GolfCardHoles, NewBlockHoldsEighteenEmptyHoles)
{
    GolfCardHoles holes;
    for (int hole = 1; hole <= 18; ++hole) {
        EXPECT_EQ(holes.getHolePar(hole), 0);
        EXPECT_TRUE(holes.getHoleIncluded(hole));
        EXPECT_TRUE(holes.getHoleEnabled(hole));
        EXPECT_TRUE(holes.getHoleName(hole).isNull());
    }
    EXPECT_EQ(holes.getEnabledHoles(), 18);
    EXPECT_EQ(holes.getHandicap(), 0);
}

TEST(GolfCardHoles, HoleNumbersOutsideOneToEighteenAreErrors)
{
    GolfCardHoles holes;
    for (int bad : { 0, 19, -1 }) {
        EXPECT_THROW(holes.checkHole(bad), std::out_of_range) << bad;
        EXPECT_THROW(holes.setHoleScore(bad, 4), std::out_of_range) << bad;
        EXPECT_THROW(holes.getHolePar(bad), std::out_of_range) << bad;
    }
    EXPECT_NO_THROW(holes.checkHole(1));
    EXPECT_NO_THROW(holes.checkHole(18));
}

// A bad score is dropped without an exception and the old score of 5 stays, whereas a bad hole
// number throws.
TEST(GolfCardHoles, OutOfRangeScoreOnAHoleIsSwallowed)
{
    GolfCardHoles holes;
    layOut(holes);
    holes.setHoleScore(3, 5);
    EXPECT_NO_THROW(holes.setHoleScore(3, 120));
    EXPECT_EQ(holes.getHoleScore(3), 5);
    EXPECT_EQ(holes.getScore(), 5);
}

// The card and its holes keep the handicap separately. The card takes any value set here, but the
// holes ignore one outside their range and go on with the last one they accepted.
TEST(GolfCardHoles, CardHandicapBeyondHoleRangeStaysOnTheCardOnly)
{
    GolfCardHoles holes;
    layOut(holes);
    holes.setHandicap(18);
    EXPECT_EQ(holes.getShotsReceived(), 18);

    // 30 reaches net par, 72 + 30 = 102, but not the holes, which still give the 18 shots from
    // before.
    holes.setHandicap(30);
    EXPECT_EQ(holes.getHandicap(), 30);
    EXPECT_EQ(holes.getNetPar(), 72 + 30);
    EXPECT_EQ(holes.getShotsReceived(), 18);

    // 28 is within the holes' range. The multiplier cuts the shots to 28 x 0.75 = 21, while net
    // par uses the full handicap: 72 + 28 = 100.
    holes.setHandicap(28);
    holes.setMultiplier(0.75f);
    EXPECT_EQ(holes.getShotsReceived(), 21);
    EXPECT_EQ(holes.getNetPar(), 72 + 28);
}

TEST(GolfCardHoles, SumsSplitIntoOutAndInAndDropHolesThatDoNotCount)
{
    GolfCardHoles holes;
    layOut(holes);
    for (int hole = 1; hole <= 18; ++hole)
        holes.setHoleScore(hole, hole <= 9 ? 5 : 4);
    // Nine shots fall on SI 1 to 9, the front nine. Its fives become net fours, so both halves
    // come to net 36 with 2 points a hole.
    holes.setHandicap(9);

    EXPECT_EQ(holes.getOutPar(), 36);
    EXPECT_EQ(holes.getInPar(), 36);
    EXPECT_EQ(holes.getOutYards(), 9 * 300 + 45);
    // Holes 10 to 18 measure 310 to 318 yards: 9 x 300 plus 10 + 11 + ... + 18 = 126.
    EXPECT_EQ(holes.getInYards(), 9 * 300 + 126);
    EXPECT_EQ(holes.getYards(), 18 * 300 + 171);
    EXPECT_EQ(holes.getOutScore(), 45);
    EXPECT_EQ(holes.getInScore(), 36);
    EXPECT_EQ(holes.getOutNetScore(), 36); // a shot on SI 1-9
    EXPECT_EQ(holes.getInNetScore(), 36);
    EXPECT_EQ(holes.getNetScore(), 72);
    EXPECT_EQ(holes.getStablefordOut(), 18);
    EXPECT_EQ(holes.getStablefordIn(), 18);
    EXPECT_EQ(holes.getStableford(), 36);
    EXPECT_EQ(holes.getPlayedHoles(), 18);

    // Three ways for a hole to drop out: 1 is disabled, 18 is excluded and 17 has no score. Par
    // loses 1 and 18 (72 - 8 = 64), the in score loses 17 and 18 (36 - 8 = 28), and the shot on
    // hole 1 goes too, leaving 8. Hole 17 still counts as a stableford hole, giving 16, but not as
    // a played one, giving 15.
    holes.setHoleEnabled(1, false);
    holes.setHoleIncluded(18, false);
    holes.setHoleScore(17, 0);
    EXPECT_EQ(holes.getPar(), 64);
    EXPECT_EQ(holes.getOutScore(), 40);
    EXPECT_EQ(holes.getInScore(), 28);
    EXPECT_EQ(holes.getShotsReceived(), 8);
    EXPECT_EQ(holes.getStableford(), 30);
    EXPECT_EQ(holes.getEnabledHoles(), 16);
    EXPECT_EQ(holes.getStablefordPlayedHoles(), 16);
    EXPECT_EQ(holes.getPlayedHoles(), 15);
}

// Switching a hole off and on does not work out its net score again; it only hides and shows what
// is stored. Setting a score or the handicap does, using the hole's state at that moment.
TEST(GolfCardHoles, ReenabledHoleShowsValuesComputedWhileDisabled)
{
    GolfCardHoles holes;
    layOut(holes);
    holes.setHandicap(18);
    holes.setHoleScore(4, 5);
    ASSERT_EQ(holes.getHoleNetScore(4), 4);

    holes.setHoleEnabled(4, false);
    EXPECT_EQ(holes.getScore(), 0);
    holes.setHoleEnabled(4, true);
    EXPECT_EQ(holes.getHoleNetScore(4), 4);

    // Recomputed while disabled, the hole received no shot.
    holes.setHoleEnabled(4, false);
    holes.setHoleScore(4, 5);
    holes.setHoleEnabled(4, true);
    EXPECT_EQ(holes.getHoleNetScore(4), 5);
    EXPECT_EQ(holes.getHoleStableford(4), 1);

    // Setting the same handicap again is enough to refresh the hole: it gets its shot back, so net
    // 5 and 1 point become net 4 and 2 points.
    holes.setHandicap(18);
    EXPECT_EQ(holes.getHoleNetScore(4), 4);
    EXPECT_EQ(holes.getHoleStableford(4), 2);
}

// The checks run in a fixed order and stop at the first failure, so only one title is reported. An
// empty title in a case means that the card must be valid.
TEST(GolfCardHoles, CourseCardValidityTestsSIThenParThenYards)
{
    const QString siTitle = "SI is not valid";
    const QString siText
        = "Please check SI for each hole ensuring that they range from 1 to 18 with one entery for each";
    const QString parTitle = "Par is not valid";
    const QString parText = "Please check each hole ensuring that the Par is between 1 and 6";
    const QString yardsTitle = "Yards are not valid";
    const QString yardsText = "Please check each hole ensuring that the Yardage is between 1 and 999";

    struct Case
    {
        const char *what;
        std::function<void(GolfCardHoles &)> change;
        QString title;
        QString message;
    };
    const Case cases[] = {
        { "valid layout", [](GolfCardHoles &) {}, {}, {} },
        { "two SI 7, wrong par and yards",
            [](GolfCardHoles &h) {
                // Several cases replace the laid-out block with a fresh one, so whatever they do
                // not set stays 0. Here par and yards are missing as well, yet the SI text is
                // expected because SI is tested first.
                GolfCardHoles fresh;
                for (int hole = 1; hole <= 18; ++hole)
                    fresh.setHoleSI(hole, hole);
                fresh.setHoleSI(2, 7);
                h = fresh;
            },
            siTitle, siText },
        { "duplicate SI", [](GolfCardHoles &h) { h.setHoleSI(18, 1); }, siTitle, siText },
        { "SI missing on a counted hole", [](GolfCardHoles &h) { h = GolfCardHoles(); }, siTitle, siText },
        { "par missing",
            [](GolfCardHoles &h) {
                GolfCardHoles fresh;
                // Reversed SI still uses each of 1 to 18 once, so the SI test passes and the
                // missing par is what gets reported.
                for (int hole = 1; hole <= 18; ++hole)
                    fresh.setHoleSI(hole, 19 - hole);
                h = fresh;
            },
            parTitle, parText },
        { "yards missing",
            [](GolfCardHoles &h) {
                GolfCardHoles fresh;
                for (int hole = 1; hole <= 18; ++hole) {
                    fresh.setHoleSI(hole, hole);
                    fresh.setHolePar(hole, 3);
                }
                h = fresh;
            },
            yardsTitle, yardsText },
        { "nine holes with odd SI, the rest excluded and empty",
            [](GolfCardHoles &h) {
                GolfCardHoles fresh;
                for (int hole = 1; hole <= 9; ++hole) {
                    // Gives 1, 3, 5 up to 17: on a nine-hole card the SI values must be distinct
                    // and in range, but need not run from 1 to 9.
                    fresh.setHoleSI(hole, 2 * hole - 1);
                    fresh.setHolePar(hole, 4);
                    fresh.setHoleYards(hole, 350);
                }
                for (int hole = 10; hole <= 18; ++hole)
                    fresh.setHoleIncluded(hole, false);
                h = fresh;
            },
            {}, {} },
        { "disabled hole repeating an SI",
            [](GolfCardHoles &h) {
                // Hole 2 now repeats the SI of hole 1, which is accepted because a disabled hole
                // is left out of the check.
                h.setHoleSI(2, 1);
                h.setHoleEnabled(2, false);
            },
            {}, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GolfCardHoles holes;
        layOut(holes);
        c.change(holes);
        EXPECT_EQ(holes.isCourseCardValid(), c.title.isEmpty());
        EXPECT_EQ(holes.getErrorMsg().getTitle(), c.title);
        EXPECT_EQ(holes.getErrorMsg().getMessage(), c.message);
    }
}

TEST(GolfCardHoles, StrokeCardsNeedEveryCountedHoleScoredStablefordCardsDoNot)
{
    const QString title = "Score is not valid";
    const QString message = "Please check score for each hole ensuring that they range from 1 to 99";

    GolfCardHoles holes;
    layOut(holes);
    for (int hole = 1; hole <= 18; ++hole)
        holes.setHoleScore(hole, 4);
    holes.setHoleScore(7, 0);

    // Run before the stroke check, while no message has been set, so the empty title shows that
    // passing adds none.
    EXPECT_TRUE(holes.isCardStablefordScoreValid());
    EXPECT_TRUE(holes.getErrorMsg().getTitle().isEmpty());
    EXPECT_FALSE(holes.isCardStrokeScoreValid());
    EXPECT_EQ(holes.getErrorMsg().getTitle(), title);
    EXPECT_EQ(holes.getErrorMsg().getMessage(), message);

    GolfCardHoles nine;
    layOut(nine);
    for (int hole = 1; hole <= 18; ++hole) {
        if (hole <= 9)
            nine.setHoleScore(hole, 5);
        else
            nine.setHoleIncluded(hole, false);
    }
    // The back nine has no scores but is excluded, so only the front nine needs them.
    EXPECT_TRUE(nine.isCardStrokeScoreValid());
}

// Count back walks from hole 18 towards hole 1 and takes the given number of included holes.
// Excluded holes are passed over, so on a nine-hole card it starts at hole 9.
TEST(GolfCardHoles, CountBackSumsTheLastIncludedHoles)
{
    GolfCardHoles holes;
    layOut(holes);
    holes.setHandicap(18);
    // Holes 1, 2 and 3 score 5, 6 and 4; a shot on each hole makes that net 4, 5 and 3, or 12 for
    // every three holes and 36 for the front nine.
    for (int hole = 1; hole <= 18; ++hole)
        holes.setHoleScore(hole, hole <= 9 ? hole % 3 + 4 : 5); // nets 4, 5, 3 repeated on the front nine

    EXPECT_EQ(holes.getBackNetScore(18), 36 + 36);
    EXPECT_EQ(holes.getBackNetScore(3), 12);
    EXPECT_EQ(holes.getBackStablefordScore(6), 12);

    for (int hole = 10; hole <= 18; ++hole)
        holes.setHoleIncluded(hole, false);
    EXPECT_EQ(holes.getBackNetScore(9), 36);
    // With the back nine excluded, the last two holes are 9 and 8, with nets 3 and 5.
    EXPECT_EQ(holes.getBackNetScore(2), 3 + 5);
    EXPECT_EQ(holes.getBackStablefordScore(1), 3);

    // A disabled hole still takes its place and adds nothing.
    holes.setHoleIncluded(18, true);
    holes.setHoleEnabled(18, false);
    // Hole 18 is included again but disabled, so it fills the first place with 0; the second place
    // goes to hole 9 with net 3.
    EXPECT_EQ(holes.getBackNetScore(1), 0);
    EXPECT_EQ(holes.getBackNetScore(2), 3);
}

// Each counted hole adds its score minus par, with the score capped at par + 2. A 7 on a par 3
// counts as 5 and adds 2, and a 3 on a par 4 adds -1, so the total is 1. Holes without par or
// score add 0.
TEST(GolfCardHoles, ThreeCardValueCapsEachHoleAtTwoOver)
{
    GolfCardHoles holes;
    holes.setHolePar(1, 3);
    holes.setHoleScore(1, 7);
    holes.setHolePar(2, 4);
    holes.setHoleScore(2, 3);
    EXPECT_EQ(holes.get3CardHandicap(), 2 - 1);

    holes.setHolePar(3, 5); // counted and unscored: minus its par
    EXPECT_EQ(holes.get3CardHandicap(), 1 - 5);

    holes.setHoleIncluded(3, false);
    holes.setHolePar(4, 3);
    holes.setHoleScore(4, 10);
    holes.setHoleEnabled(2, false);
    // Hole 4's 10 on a par 3 is capped at 5, adding 2 like hole 1; holes 2 and 3 no longer count.
    EXPECT_EQ(holes.get3CardHandicap(), 2 + 2);
}

// getNetScoreAt answers what the net score would be at another handicap without storing it. Gross
// is 18 x 5 = 90, so 18 gives 72 and the card's own 10 still gives 80 afterwards.
TEST(GolfCardHoles, NetScoreAtAnotherHandicapLeavesTheHolesAlone)
{
    GolfCardHoles holes;
    layOut(holes);
    for (int hole = 1; hole <= 18; ++hole)
        holes.setHoleScore(hole, 5);
    holes.setHandicap(10);
    EXPECT_EQ(holes.getNetScoreAt(18), 90 - 18);
    EXPECT_EQ(holes.getNetScoreAt(0), 90);
    // Beyond the holes' range they keep their own handicap, as setHandicap does.
    EXPECT_EQ(holes.getNetScoreAt(99), 90 - 10);
    EXPECT_EQ(holes.getNetScore(), 90 - 10);
    EXPECT_EQ(holes.getHandicap(), 10);

    // With an allowance and holes that do not count: what setHandicap gives.
    holes.setMultiplier(0.875f);
    holes.setHoleEnabled(4, false);
    holes.setHoleIncluded(17, false);
    const int stored = holes.getNetScore();
    for (int handicap : { -10, -3, 0, 7, 16, 21, 28, 99 }) {
        // setHandicap on a clone supplies the expected value. The clone must be new each time: for
        // 99 the holes keep their previous handicap, which has to be the original's 10 and not the
        // 28 from the turn before.
        const auto copy = holes.clone();
        copy->setHandicap(handicap);
        EXPECT_EQ(holes.getNetScoreAt(handicap), copy->getNetScore()) << handicap;
    }
    EXPECT_EQ(holes.getNetScore(), stored);
}

TEST(GolfCardHoles, CloneIsIndependentAndIdenticalUntilAScoreChanges)
{
    GolfCardHoles holes;
    layOut(holes);
    holes.setHandicap(12);
    holes.setMultiplier(0.875f);
    holes.setHoleScore(1, 4);
    // Only hole 1 has a score, so this fails and leaves an error text on the original; the next
    // lines show that the clone does not take it over.
    ASSERT_FALSE(holes.isCardStrokeScoreValid());

    auto copy = holes.clone();
    EXPECT_TRUE(copy->getErrorMsg().getTitle().isEmpty());
    EXPECT_EQ(copy->getHandicap(), 12);
    EXPECT_EQ(copy->getShotsReceived(), holes.getShotsReceived());
    EXPECT_TRUE(holes.isIdentical(*copy));

    // isIdentical ignores the handicap, so the blocks stay equal until a score differs. The
    // original keeps its 11 shots, from 12 x 0.875 = 10.5 rounded up.
    copy->setHandicap(20);
    EXPECT_TRUE(holes.isIdentical(*copy));
    EXPECT_EQ(holes.getShotsReceived(), 11);

    copy->setHoleScore(1, 5);
    EXPECT_EQ(holes.getHoleScore(1), 4);
    EXPECT_FALSE(holes.isIdentical(*copy));
}
