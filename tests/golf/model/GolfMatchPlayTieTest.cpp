/*
 * Checks a single tie apart from any bracket: its open state, the recording of results, leaf
 * handling, reset and cloning. setWinner() normalises a win on side 2 by swapping the sides, so a
 * decided winner is found on side 1. resetTie() takes the result away, and the leaf flag decides
 * whether the players stay.
 */
#include "golf/model/GolfMatchPlayTie.h"

#include <gtest/gtest.h>

using golf::GolfMatchPlayTie;

namespace {

// The leaf flag is left at its default, so ties made here behave as later-round ties on reset.
GolfMatchPlayTie tieOf(int player1, int player2, int parent1, int parent2)
{
    GolfMatchPlayTie tie;
    tie.setPlayer1No(player1);
    tie.setPlayer2No(player2);
    tie.setParent1(parent1);
    tie.setParent2(parent2);
    return tie;
}

} // namespace

TEST(GolfMatchPlayTie, NewTieIsOpenOnBothSidesAndUndecided)
{
    const GolfMatchPlayTie tie;
    EXPECT_EQ(GolfMatchPlayTie::NULL_, -1);
    EXPECT_EQ(GolfMatchPlayTie::BYE, -2);
    EXPECT_EQ(tie.getPlayer1No(), GolfMatchPlayTie::NULL_);
    EXPECT_EQ(tie.getPlayer2No(), GolfMatchPlayTie::NULL_);
    EXPECT_EQ(tie.getParent1(), -1);
    EXPECT_EQ(tie.getParent2(), -1);
    EXPECT_EQ(tie.getWinner(), 0);
    EXPECT_FALSE(tie.getTieComplete());
    EXPECT_FALSE(tie.getLeaf());
}

TEST(GolfMatchPlayTie, WinOnSideTwoSwapsSidesAndFeedersAndIsRecordedOnSideOne)
{
    GolfMatchPlayTie tie = tieOf(5, 9, 3, 4);
    // The feeders must swap along with the players: 5 from tie 3 against 9 from tie 4 becomes 9
    // from tie 4 against 5 from tie 3.
    tie.setWinner(GolfMatchPlayTie::PLAYER2, 2, 1);
    EXPECT_EQ(tie.getPlayer1No(), 9);
    EXPECT_EQ(tie.getPlayer2No(), 5);
    EXPECT_EQ(tie.getParent1(), 4);
    EXPECT_EQ(tie.getParent2(), 3);
    EXPECT_EQ(tie.getWinner(), GolfMatchPlayTie::PLAYER1);
    EXPECT_EQ(tie.getUpBy(), 2);
    EXPECT_EQ(tie.getHolesToPlay(), 1);
    EXPECT_TRUE(tie.getTieComplete());
}

TEST(GolfMatchPlayTie, OtherResultsKeepTheSides)
{
    // With both sides lost there is no winner to move, so the order stays and the result is stored
    // as given.
    for (const int result : { GolfMatchPlayTie::PLAYER1, GolfMatchPlayTie::BOTHLOST }) {
        SCOPED_TRACE(result);
        GolfMatchPlayTie tie = tieOf(5, 9, 3, 4);
        tie.setWinner(result, 3, 2);
        EXPECT_EQ(tie.getPlayer1No(), 5);
        EXPECT_EQ(tie.getPlayer2No(), 9);
        EXPECT_EQ(tie.getParent1(), 3);
        EXPECT_EQ(tie.getWinner(), result);
        EXPECT_TRUE(tie.getTieComplete());
    }
}

TEST(GolfMatchPlayTie, LeafStartsWithByesAndKeepsItsPlayersOnReset)
{
    GolfMatchPlayTie leaf;
    leaf.setLeaf(true);
    EXPECT_EQ(leaf.getPlayer1No(), GolfMatchPlayTie::BYE);
    EXPECT_EQ(leaf.getPlayer2No(), GolfMatchPlayTie::BYE);
    leaf.setPlayer1No(4);
    leaf.setPlayer2No(7);
    leaf.setWinner(GolfMatchPlayTie::PLAYER2, 1, 0);
    leaf.resetTie();
    // The reset does not undo the swap made by the win on side 2, so 7 stays ahead of 4.
    EXPECT_EQ(leaf.getPlayer1No(), 7);
    EXPECT_EQ(leaf.getPlayer2No(), 4);
    EXPECT_EQ(leaf.getWinner(), 0);
    EXPECT_EQ(leaf.getUpBy(), 0);
    EXPECT_FALSE(leaf.getTieComplete());

    // Changing the flag refills both sides, so setLeaf() has to come before the players are set.
    leaf.setLeaf(false);
    EXPECT_EQ(leaf.getPlayer1No(), GolfMatchPlayTie::NULL_);
    EXPECT_EQ(leaf.getPlayer2No(), GolfMatchPlayTie::NULL_);
}

TEST(GolfMatchPlayTie, LaterTieLosesItsPlayersOnReset)
{
    GolfMatchPlayTie tie = tieOf(2, 6, 1, 2);
    tie.setWinner(GolfMatchPlayTie::PLAYER1, 4, 3);
    tie.resetTie();
    EXPECT_EQ(tie.getPlayer1No(), GolfMatchPlayTie::NULL_);
    EXPECT_EQ(tie.getPlayer2No(), GolfMatchPlayTie::NULL_);
    EXPECT_EQ(tie.getHolesToPlay(), 0);
    EXPECT_FALSE(tie.getTieComplete());
    // The feeders survive, so the tie can be filled again from the same two ties.
    EXPECT_EQ(tie.getParent1(), 1);
}

TEST(GolfMatchPlayTie, CloneIsIndependent)
{
    GolfMatchPlayTie tie = tieOf(1, 2, 3, 4);
    const auto copy = tie.clone();
    // A win on side 2 would also swap the players of a copy that shared its state, giving 2
    // instead of 1.
    tie.setWinner(GolfMatchPlayTie::PLAYER2, 1, 1);
    EXPECT_EQ(copy->getPlayer1No(), 1);
    EXPECT_FALSE(copy->getTieComplete());
}
