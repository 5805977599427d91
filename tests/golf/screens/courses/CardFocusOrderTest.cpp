/*
 * Checks the tab order of a score card as pure index arithmetic, without any widgets. A small card
 * model turns its flags and hidden holes into two groups, each a cell count and a test for whether
 * an index can take the focus. Helpers convert hole numbers into positions and results back into
 * short texts, so the tables can be read as moves such as from SI 3 to par 4.
 */
#include "golf/screens/courses/CardFocusOrder.h"

#include <gtest/gtest.h>

#include <set>

namespace golf {

namespace {

// The values are offsets inside a hole, whose three cells lie next to each other. The names in
// describe() must keep the same order.
enum Column { ParCell = 0, YardsCell = 1, SICell = 2 };
// These must match the order in which order() lists its two groups.
constexpr int CourseGroup = 0;
constexpr int ScoreGroup = 1;

// A score card's two groups: which course cells and score cells are
// editable, and which holes are switched off (hidden).
struct Card
{
    bool courseEditable = true;
    bool scoresEditable = true;
    std::set<int> hiddenHoles;

    // The lambdas capture this card's address, so the card must outlive the order built from it.
    CardFocusOrder order() const
    {
        // 54 is 18 holes of three cells. Index 20 belongs to hole 20 / 3 + 1 = 7, and 20 % 3 = 2
        // makes it the SI cell.
        return CardFocusOrder({
            { 54, [this](int i) { return courseEditable && hiddenHoles.count(i / 3 + 1) == 0; } },
            { 18, [this](int i) { return scoresEditable && hiddenHoles.count(i + 1) == 0; } },
        });
    }
};

CardFocusOrder::Position course(int hole, Column column)
{
    return { CourseGroup, CardFocusOrder::courseIndex(hole, column) };
}

CardFocusOrder::Position score(int hole)
{
    return { ScoreGroup, hole - 1 };
}

// The inverse of course() and score(): group 0 with index 20 becomes "SI 7", and group 1 with
// index 4 becomes "score 5".
std::string describe(const std::optional<CardFocusOrder::Position> &p)
{
    if (!p)
        return "none";
    if (p->group == ScoreGroup)
        return "score " + std::to_string(p->index + 1);
    static const char *columns[] = { "par", "yards", "SI" };
    return std::string(columns[p->index % 3]) + " " + std::to_string(p->index / 3 + 1);
}

} // namespace

TEST(CardFocusOrder, TabStaysInTheGroupOfTheFocusedCellAndWrapsRound)
{
    struct Case
    {
        const char *what;
        Card card;
        CardFocusOrder::Position from;
        bool forward;
        std::string expected;
    };
    const Card practice;
    Card competition;
    competition.courseEditable = false;
    Card sixAndSevenOff;
    sixAndSevenOff.hiddenHoles = { 6, 7 };
    Card template_;
    template_.courseEditable = false;
    template_.scoresEditable = false;
    // With holes 6 and 7 off, SI 5 is index 14 and indices 15 to 20 are skipped, which leads to
    // 21, par 8. A start in a group without candidates, or in a group that does not exist, gives
    // "none" instead of moving to the other group.
    const Case cases[] = {
        { "across a hole", practice, course(3, ParCell), true, "yards 3" },
        { "on to the next hole", practice, course(3, SICell), true, "par 4" },
        { "front nine into back nine", practice, course(9, SICell), true, "par 10" },
        { "course group wraps round", practice, course(18, SICell), true, "par 1" },
        { "Shift-Tab wraps back to the last SI", practice, course(1, ParCell), false, "SI 18" },
        { "Shift-Tab inside a hole", practice, course(7, SICell), false, "yards 7" },
        { "Shift-Tab to the previous hole", practice, course(7, ParCell), false, "SI 6" },
        { "score to score", practice, score(4), true, "score 5" },
        { "score group wraps round", practice, score(18), true, "score 1" },
        { "Shift-Tab score wraps round", practice, score(1), false, "score 18" },
        { "hidden holes are skipped", sixAndSevenOff, score(5), true, "score 8" },
        { "hidden course cells are skipped", sixAndSevenOff, course(5, SICell), true, "par 8" },
        { "Shift-Tab skips hidden holes", sixAndSevenOff, course(8, ParCell), false, "SI 5" },
        { "competition card: scores only", competition, score(18), true, "score 1" },
        { "read-only group has nowhere to go", competition, course(2, ParCell), true, "none" },
        { "nothing editable", template_, score(3), true, "none" },
        { "not a cell of any group", practice, { 2, 0 }, true, "none" },
    };
    for (const Case &c : cases) {
        const CardFocusOrder order = c.card.order();
        EXPECT_EQ(describe(c.forward ? order.after(c.from) : order.before(c.from)), c.expected) << c.what;
    }
}

TEST(CardFocusOrder, FirstAndLastAreTheOuterCandidates)
{
    Card practice;
    // Unlike a tab step, first and last look across both groups, from the first course cell to the
    // last score.
    EXPECT_EQ(describe(practice.order().first()), "par 1");
    EXPECT_EQ(describe(practice.order().last()), "score 18");
    Card competition;
    competition.courseEditable = false;
    // The course group has no candidates at all, so the first one comes from the scores, where
    // hole 1 is hidden as well.
    competition.hiddenHoles = { 1, 18 };
    EXPECT_EQ(describe(competition.order().first()), "score 2");
    EXPECT_EQ(describe(competition.order().last()), "score 17");
}

TEST(CardFocusOrder, TheOnlyCandidateOfAGroupKeepsTheFocus)
{
    const CardFocusOrder order({ { 18, [](int i) { return i == 4; } } });
    const CardFocusOrder::Position only { 0, 4 };
    // The search goes all the way round and ends where it began, which is a valid answer and not
    // "none".
    EXPECT_EQ(order.after(only), only);
    EXPECT_EQ(order.before(only), only);
    // The start need not be a candidate itself: going on from 10 the search passes 17, wraps to 0
    // and stops at 4. Going back from 2 it wraps from 0 to 17 and comes down to 4.
    EXPECT_EQ(order.after({ 0, 10 }), only);
    EXPECT_EQ(order.before({ 0, 2 }), only);
}

} // namespace golf
