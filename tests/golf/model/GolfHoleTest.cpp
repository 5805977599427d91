/*
 * Checks the sums and the guards of a single GolfHole through its public setters and getters. Par,
 * stroke index, handicap, multiplier and score go in, and shots received, net score, points and
 * score to par come out. Each test builds its own holes, so no state passes from one test to the
 * next. The first three tests cover the derived values; the others cover range checks, the enabled
 * and included flags, score validity and comparison.
 */
#include "golf/model/GolfHole.h"
#include "golf/model/GolfCardHoles.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>

using golf::GolfHole;

TEST(GolfHole, ShotsNetAndPointsFollowHandicapAndAllowance)
{
    // Shots on a hole of each SI: two up to twoUpTo, one up to oneUpTo, else none.
    struct Case
    {
        int handicap;
        float multiplier;
        int oneUpTo;
        int twoUpTo;
    };
    // Worked row: 28 x 0.75 + 0.5 floors to 21 shots. The first 18 give every hole one, and the 3
    // left over give a second shot to SI 1 to 3, hence 18 and 3.
    const Case cases[] = {
        { 18, 1.0f, 18, 0 }, { 20, 1.0f, 18, 2 }, { 28, 0.75f, 18, 3 }, // 21.5 floors to 21
        { 10, 0.875f, 9, 0 }, // 9.25 floors to 9
        { -2, 1.0f, 0, 0 }, // strokes are never given back
        { 28, 1.5f, 18, 18 }, // never more than two
        { 32, 1.0f, 18, 14 }, { 36, 1.0f, 18, 18 }, // ladies up to their maximum
        { 36, 0.75f, 18, 9 }, // 27.5 floors to 27
        { 5, 0.7f, 4, 0 }, // 5 x 0.7 + 0.5 is 4 in 32-bit float, 3.99... in double
    };
    for (const Case &c : cases) {
        // All 18 indexes are tried, so both sides of each border are checked, such as SI 2 and SI
        // 3 for handicap 20.
        for (int si = 1; si <= 18; ++si) {
            GolfHole hole;
            hole.setPar(4);
            hole.setSI(si);
            hole.setHandicap(c.handicap);
            hole.setHcapMultiplier(c.multiplier);
            // One over par keeps the points above zero even without a shot, so a wrong shot count
            // shows in every derived value.
            hole.setScore(5);
            // The two-shot range is tested first, because an index inside it is also inside the
            // one-shot range.
            const int shots = si <= c.twoUpTo ? 2 : si <= c.oneUpTo ? 1 : 0;
            SCOPED_TRACE(
                testing::Message() << "handicap " << c.handicap << " x " << c.multiplier << " SI " << si);
            EXPECT_EQ(hole.getShotsRecd(), shots);
            EXPECT_EQ(hole.getNetScore(), 5 - shots);
            EXPECT_EQ(hole.getStableford(), 1 + shots);
            EXPECT_EQ(hole.getScoreToParNet(), 1 - shots);
        }
    }
}

TEST(GolfHole, NetAndPointsOfOneHoleAtDifferentScores)
{
    struct Case
    {
        int score;
        int net;
        int points;
    };
    // Points are 2 + par - net, held at 0: net 7 on a par 4 would be -1. The unplayed hole needs
    // its own rule, since the same sum for net -1 would give 7 points.
    const Case cases[] = {
        { 5, 4, 2 }, { 8, 7, 0 }, // points never go negative
        { 0, -1, 0 }, // an unplayed hole nets minus its shots
    };
    for (const Case &c : cases) {
        GolfHole hole;
        hole.setPar(4);
        hole.setSI(5);
        // The multiplier keeps its default, under which handicap 5 still reaches SI 5 and gives
        // one shot.
        hole.setHandicap(5);
        hole.setScore(c.score);
        SCOPED_TRACE(c.score);
        EXPECT_EQ(hole.getShotsRecd(), 1);
        EXPECT_EQ(hole.getNetScore(), c.net);
        EXPECT_EQ(hole.getStableford(), c.points);
    }
}

TEST(GolfHole, DerivedValuesFollowEveryRecomputingSetter)
{
    GolfHole hole;
    hole.setPar(4);
    hole.setSI(10);
    // The score goes in before the handicap, so the results must be worked out again after later
    // setters and not only when the score is set. SI 10 is just beyond handicap 9, so there is no
    // shot.
    hole.setScore(5);
    hole.setHandicap(9);
    EXPECT_EQ(hole.getNetScore(), 5);
    EXPECT_EQ(hole.getStableford(), 1);

    hole.setSI(9);
    EXPECT_EQ(hole.getNetScore(), 4);
    EXPECT_EQ(hole.getStableford(), 2);

    // Net 4 is now one under par, which raises the points to 3.
    hole.setPar(5);
    EXPECT_EQ(hole.getStableford(), 3);

    // 9 x 0.75 + 0.5 is 7.25, which floors to 7. SI 9 loses its shot, and net 5 on the par 5 is
    // worth 2 points.
    hole.setHcapMultiplier(0.75f);
    EXPECT_EQ(hole.getNetScore(), 5);
    EXPECT_EQ(hole.getStableford(), 2);
}

TEST(GolfHole, SettersIgnoreOrRefuseValuesOutsideTheirRanges)
{
    GolfHole hole;
    hole.setYards(999);
    EXPECT_EQ(hole.getYards(), 999);
    // Yards, par and stroke index drop a bad value silently and keep the last good one, while
    // score and handicap throw.
    for (int yards : { 1000, 0, -5 }) {
        hole.setYards(yards);
        EXPECT_EQ(hole.getYards(), 999) << yards;
    }

    hole.setPar(3);
    hole.setPar(7);
    hole.setPar(0);
    EXPECT_EQ(hole.getPar(), 3);

    hole.setSI(18);
    hole.setSI(19);
    hole.setSI(0);
    EXPECT_EQ(hole.getSI(), 18);

    // Handicap 28 gives SI 18 one shot, while 37 would give two and -11 none. The single shot read
    // after the two throws shows that the old handicap is still in force.
    hole.setHandicap(28);
    hole.setScore(99);
    EXPECT_THROW(hole.setScore(120), std::out_of_range);
    EXPECT_THROW(hole.setScore(-1), std::out_of_range);
    EXPECT_EQ(hole.getScore(), 99);
    EXPECT_THROW(hole.setHandicap(37), std::out_of_range);
    EXPECT_THROW(hole.setHandicap(-11), std::out_of_range);
    EXPECT_EQ(hole.getShotsRecd(), 1);
    EXPECT_NO_THROW(hole.setHandicap(-10));
    EXPECT_EQ(hole.getShotsRecd(), 0);
}

TEST(GolfHole, DisabledOrExcludedHoleReadsAsNotThere)
{
    enum class Off { Disabled, Excluded };
    for (Off off : { Off::Disabled, Off::Excluded }) {
        GolfHole hole;
        // Without the switch, each figure read as 0 below would differ from 0: the 6 nets 5 with
        // one shot, for 1 point. The zeros therefore come from the flag and not from defaults.
        hole.setName("Lochside");
        hole.setPar(4);
        hole.setSI(1);
        hole.setYards(410);
        hole.setHandicap(18);
        hole.setScore(6);
        if (off == Off::Disabled)
            hole.setEnabled(false);
        else
            hole.setIncluded(false);

        EXPECT_EQ(hole.getYards(), 0);
        EXPECT_EQ(hole.getPar(), 0);
        EXPECT_EQ(hole.getScore(), 0);
        EXPECT_EQ(hole.getNetScore(), 0);
        EXPECT_EQ(hole.getStableford(), 0);
        EXPECT_EQ(hole.getShotsRecd(), 0);
        EXPECT_EQ(hole.getScoreToPar(), 0);
        EXPECT_EQ(hole.getScoreToParNet(), 0);
        // Stroke index and name are not masked, so the hole can still be identified.
        EXPECT_EQ(hole.getSI(), 1);
        EXPECT_EQ(hole.getName(), "Lochside");
        EXPECT_FALSE(hole.getEnabled());
        // Excluding a hole also disables it, but disabling leaves it included.
        EXPECT_EQ(hole.getIncluded(), off == Off::Disabled);

        EXPECT_FALSE(hole.isParValid());
        EXPECT_FALSE(hole.isYardsValid());
        EXPECT_FALSE(hole.isScoreValid());
        // The masked score of 0 still counts as a valid Stableford score.
        EXPECT_TRUE(hole.isStablefordScoreValid());
    }
}

TEST(GolfHole, IncludingAHoleEnablesItButEnablingLeavesItExcluded)
{
    GolfHole hole;
    hole.setIncluded(false);
    hole.setEnabled(true);
    EXPECT_FALSE(hole.getIncluded());
    EXPECT_TRUE(hole.getEnabled());
    // The hole is now both excluded and disabled, so the one call that includes it must restore
    // both flags.
    hole.setEnabled(false);
    hole.setIncluded(true);
    EXPECT_TRUE(hole.getIncluded());
    EXPECT_TRUE(hole.getEnabled());
}

TEST(GolfHole, ScoreValidityDiffersForStrokeAndStableford)
{
    struct Case
    {
        int score;
        bool stroke;
        bool stableford;
    };
    // A hole without a score spoils a stroke-play card, but in Stableford it just earns no points.
    const Case cases[] = { { 0, false, true }, { 1, true, true }, { 99, true, true } };
    for (const Case &c : cases) {
        GolfHole hole;
        hole.setScore(c.score);
        EXPECT_EQ(hole.isScoreValid(), c.stroke) << c.score;
        EXPECT_EQ(hole.isStablefordScoreValid(), c.stableford) << c.score;
    }
}

TEST(GolfHole, IdenticalComparesLayoutScoreAndEnabledOnly)
{
    GolfHole base;
    base.setPar(4);
    base.setSI(3);
    base.setYards(380);
    base.setScore(5);

    auto same = base.clone();
    // Handicap 12 gives this SI 3 hole a shot, so the net scores differ, yet the holes still count
    // as identical.
    same->setName("Other name");
    same->setHandicap(12);
    same->setHcapMultiplier(0.75f);
    EXPECT_TRUE(base.isIdentical(*same));

    // Excluded but enabled again: only the included flag differs.
    auto excluded = base.clone();
    excluded->setIncluded(false);
    excluded->setEnabled(true);
    EXPECT_TRUE(base.isIdentical(*excluded));

    // Each clone differs from the base in one compared value, so each inequality below tests one
    // comparison.
    auto score = base.clone();
    score->setScore(6);
    auto disabled = base.clone();
    disabled->setEnabled(false);
    auto si = base.clone();
    si->setSI(4);
    auto yards = base.clone();
    yards->setYards(381);
    auto par = base.clone();
    par->setPar(5);
    for (const auto &other : { score, disabled, si, yards, par })
        EXPECT_FALSE(base.isIdentical(*other));

    // Another type is refused with the exception of a failed reference cast, not answered with
    // false.
    EXPECT_THROW(base.isIdentical(golf::GolfCardHoles()), std::bad_cast);
}
