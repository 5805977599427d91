/*
 * Checks the date-ordered list of cards: adding, walking with the cursor, deleting during a walk,
 * copying, and picking out cards by player or by search criteria. cardFrom turns a CardData row
 * into a card, and the tests then compare lists of card pointers, so an equal-looking copy would
 * not pass for the card itself. The cursor is state kept in the list: get and getNext move it,
 * deleteCurrent depends on where it stands, and setFirst puts it back before the first card.
 * Search gathers the many arguments of the search constructor, and search() passes them on in the
 * right order.
 */
#include "golf/model/GolfCardList.h"
#include "ListCursor.h"
#include "RecordBuilders.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <optional>
#include <vector>

using golf::GolfCard;
using golf::GolfCardList;
using golf::GolfCardPtr;
using golf::GolfCourse;
using golf::GolfCourseCard;
using golf::GolfCoursePtr;
using golf::GolfPlayer;
using golf::GolfPlayerPtr;

using golf::fixtures::course;
using golf::fixtures::player;
using testsupport::cursorWalk;

namespace {

// Noon local time on that day. Cards and search limits both take their dates from here, so a limit
// of march(5) equals the date of a card of 5 March to the millisecond, which the cases with
// inclusive limits need.
qint64 march(int day)
{
    return QDateTime(QDate(2005, 3, day), QTime(12, 0)).toMSecsSinceEpoch();
}

// Filled by position in braces, so the order of the fields matters: moving one changes what the
// rows below mean.
struct CardData
{
    GolfPlayerPtr player;
    int day;
    QString courseName;
    std::vector<int> pars; // holes 1.. with these pars; the other holes are excluded
    int score; // the gross score on every counted hole
    QString competition; // empty for a practice card
};

// Pars of a full card: 18 holes of par 4 with the first `threes` holes par 3
// and the first `fives` holes after them par 5.
std::vector<int> pars18(int threes, int fives = 0)
{
    // Needs threes + fives to be at most 18, since the indexing below is unchecked. pars18(2)
    // gives 2 x 3 + 16 x 4 = 70, and pars18(0, 1) gives 5 + 17 x 4 = 73.
    std::vector<int> pars(18, 4);
    for (int i = 0; i < threes; ++i)
        pars[std::size_t(i)] = 3;
    for (int i = threes; i < threes + fives; ++i)
        pars[std::size_t(i)] = 5;
    return pars;
}

// Builds the tees, then a card on them, then the scores. With nine pars, holes 10 to 18 are
// excluded and get no score, so nine 4s make a gross of 36.
GolfCardPtr cardFrom(const CardData &data)
{
    GolfCourseCard tees;
    tees.setName("White");
    tees.setSSS(70);
    tees.setCourse(course(data.courseName));
    auto holes = tees.getHoles();
    for (int hole = 1; hole <= 18; ++hole) {
        holes->setHoleSI(hole, hole);
        holes->setHoleYards(hole, 350);
        if (hole <= int(data.pars.size()))
            holes->setHolePar(hole, data.pars[std::size_t(hole - 1)]);
        else
            holes->setHoleIncluded(hole, false);
    }

    auto card = std::make_shared<GolfCard>();
    card->setPlayer(data.player);
    card->setCourse(*tees.getCourse());
    card->setCard(tees);
    card->setCompetitionRef(data.competition);
    card->setDateTime(march(data.day));
    // The scores go to the holes of the card, which keeps its own copy of the tees; writing them
    // to the local tees at this point would not reach it.
    for (int hole = 1; hole <= int(data.pars.size()); ++hole)
        card->getHoles()->setHoleScore(hole, data.score);
    return card;
}

// A practice card at Ashby on `day` March 2005: 18 par 4s, a 4 at each.
GolfCardPtr practiceCard(const GolfPlayerPtr &p, int day)
{
    return cardFrom({ p, day, "Ashby", pars18(0), 4, "" });
}

} // namespace

TEST(GolfCardList, NewListIsEmptyWithAnEmptyNameAndCurrentCard)
{
    GolfCardList list;
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.getCursor(), -1);
    EXPECT_FALSE(list.getName().isNull());
    EXPECT_TRUE(list.getName().isEmpty());
    // A new list has a current card although the cursor stands before the first position. After a
    // deletion getCurrent can be null, as the walk test below shows.
    ASSERT_TRUE(list.getCurrent());
    EXPECT_FALSE(list.getNext());
}

TEST(GolfCardList, AddKeepsDateOrderAndEqualDatesInOrderAdded)
{
    const auto ann = player("Ann", "Adams");
    const auto late = practiceCard(ann, 20);
    const auto early = practiceCard(ann, 1);
    const auto sameDay1 = practiceCard(ann, 10);
    const auto sameDay2 = practiceCard(ann, 10);

    GolfCardList list;
    // The days go in as 20, 10, 1, 10 and must come out as 1, 10, 10, 20, with sameDay1 still
    // ahead of sameDay2.
    for (const auto &c : { late, sameDay1, early, sameDay2 })
        EXPECT_TRUE(list.add(c));
    EXPECT_EQ(cursorWalk(list), (std::vector<GolfCardPtr> { early, sameDay1, sameDay2, late }));
}

TEST(GolfCardList, GetSetsTheCursor)
{
    const auto ann = player("Ann", "Adams");
    GolfCardList list;
    const auto first = practiceCard(ann, 1);
    const auto second = practiceCard(ann, 2);
    list.add(first);
    list.add(second);

    EXPECT_EQ(list.get(1), second);
    EXPECT_EQ(list.getCursor(), 1);
    // The failed get must leave the cursor at 1, because deleteCurrent below acts on that position
    // and is expected to remove the second card.
    EXPECT_THROW(list.get(2), std::out_of_range);
    EXPECT_EQ(list.getCursor(), 1);
    EXPECT_TRUE(list.deleteCurrent());
    EXPECT_EQ(list.items(), (std::vector<GolfCardPtr> { first }));
}

TEST(GolfCardList, DeleteCurrentStepsBackSoTheWalkSeesEveryCardOnce)
{
    const auto ann = player("Ann", "Adams");
    const auto bob = player("Bob", "Brown");
    const auto a1 = practiceCard(ann, 1);
    const auto b2 = practiceCard(bob, 2);
    const auto b3 = practiceCard(bob, 3);
    const auto a4 = practiceCard(ann, 4);
    GolfCardList list;
    for (const auto &c : { a1, b2, b3, a4 })
        list.add(c);

    // Deleting the first card: the next getNext gives the card that followed.
    ASSERT_TRUE(list.getNext());
    ASSERT_TRUE(list.deleteCurrent());
    // Deleting index 0 steps the cursor back to -1. b2 has moved down to index 0, so the next
    // getNext lands on it instead of skipping it.
    EXPECT_EQ(list.getCursor(), -1);
    // The stored form keeps the current card: a deleted one is never it.
    EXPECT_EQ(list.getCurrent(), nullptr);
    ASSERT_TRUE(list.getNext());
    EXPECT_EQ(list.getCurrent(), b2);
    // a1 has the earliest date, so the list is a1, b2, b3, a4 again.
    list.add(a1);

    // Bob's two adjacent cards both go and every card is examined once.
    std::vector<GolfCardPtr> examined;
    list.setFirst();
    // The cursor goes 0 (a1), 1 (b2, deleted, back to 0), 1 (b3, deleted, back to 0), 1 (a4), and
    // then getNext fails. Without the step back, b3 would slide into the place of b2 and be passed
    // over.
    while (list.getNext()) {
        examined.push_back(list.getCurrent());
        if (list.getCurrent()->getPlayer() == bob) {
            EXPECT_TRUE(list.deleteCurrent());
        }
    }
    EXPECT_EQ(examined, (std::vector<GolfCardPtr> { a1, b2, b3, a4 }));
    EXPECT_EQ(list.items(), (std::vector<GolfCardPtr> { a1, a4 }));

    // With the cursor before the first card there is nothing to delete, and deleteCurrent says so
    // by returning false.
    list.setFirst();
    EXPECT_FALSE(list.deleteCurrent());
}

TEST(GolfCardList, PlayerConstructorMatchesTheObjectOrTheNames)
{
    const auto ann = player("Ann", "Adams");
    const auto annAgain = player("Ann", "Adams");
    const auto bob = player("Bob", "Brown");
    const auto a1 = practiceCard(ann, 1);
    const auto b2 = practiceCard(bob, 2);
    const auto a3 = practiceCard(annAgain, 3);
    GolfCardList list;
    for (const auto &c : { a1, b2, a3 })
        list.add(c);

    // The default match is by player object, so the card of annAgain is left out although her
    // names are the same.
    EXPECT_EQ(GolfCardList(*ann, list).items(), (std::vector<GolfCardPtr> { a1 }));
    EXPECT_EQ(GolfCardList(*ann, list, GolfCardList::PlayerMatch::SameNames).items(),
        (std::vector<GolfCardPtr> { a1, a3 }));
    // The names must match in case too: "ann" finds none of Ann's cards.
    EXPECT_EQ(GolfCardList(*player("ann", "Adams"), list, GolfCardList::PlayerMatch::SameNames).size(), 0);
}

TEST(GolfCardList, CloneHoldsTheSameCardsInItsOwnStorage)
{
    GolfCardList list;
    list.setName("Round 1");
    const auto card = practiceCard(player("Ann", "Adams"), 1);
    list.add(card);

    const auto copy = list.clone();
    // These are the same card objects, not copies, so a change to a card shows in both lists.
    // Adding to one list leaves the other alone.
    EXPECT_EQ(copy->items(), (std::vector<GolfCardPtr> { card }));
    EXPECT_EQ(copy->getName(), "Round 1");
    copy->add(practiceCard(player("Bob", "Brown"), 2));
    EXPECT_EQ(list.size(), 1);
}

namespace {

// Upper end of a range that is not meant to exclude a card; it lies far above the par, score,
// holes and points of the cards used here.
constexpr int Any = 100000;

// The defaults stand for criteria not given: a null player or course, an empty competition and
// missing dates set no limit. A case therefore changes just the fields it is about.
struct Search
{
    GolfPlayerPtr player;
    std::optional<qint64> from;
    std::optional<qint64> to;
    int parLow = 0, parHigh = Any;
    int netLow = 0, netHigh = Any;
    int grossLow = 0, grossHigh = Any;
    int holesLow = 0, holesHigh = Any;
    int stablefordLow = 0, stablefordHigh = Any;
    GolfCoursePtr course;
    QString competition;
    bool practiceOnly = false;
};

// The ten int limits sit side by side, so two of them swapped would still compile. Keeping the
// call in one place means the order has to be right once.
GolfCardList search(const GolfCardList &cards, const Search &s)
{
    return GolfCardList(s.player, cards, s.from, s.to, s.parLow, s.parHigh, s.netLow, s.netHigh, s.grossLow,
        s.grossHigh, s.holesLow, s.holesHigh, s.stablefordLow, s.stablefordHigh, s.course, s.competition,
        s.practiceOnly);
}

} // namespace

TEST(GolfCardList, SearchKeepsTheCardsPassingEveryGivenCriterion)
{
    const auto ann = player("Ann", "Adams");
    const auto bob = player("Bob", "Brown");
    // Handicap 0 everywhere, so net equals gross.
    const std::vector<GolfCardPtr> cards {
        // par 72, gross 72, 36 points, practice
        cardFrom({ ann, 1, "Ashby", pars18(0), 4, "" }),
        // par 70, gross 90, 16 points
        cardFrom({ bob, 5, "Kent", pars18(2), 5, "Spring Cup" }),
        // par 73, gross 72, 37 points
        cardFrom({ ann, 10, "Kent", pars18(0, 1), 4, "Spring Cup" }),
        // par 69, gross 54, 51 points, practice, another record of Ann Adams
        cardFrom({ player("Ann", "Adams"), 15, "Ashby", pars18(3), 3, "" }),
        // nine holes: par 36, gross 36, 18 points
        cardFrom({ bob, 20, "Ashby", std::vector<int>(9, 4), 4, "Autumn" }),
    };
    // The cards are listed by rising date, so their order in the list equals their index in
    // `cards`, and the expected indexes can be written in ascending order.
    GolfCardList list;
    for (const auto &c : cards)
        list.add(c);

    struct Case
    {
        const char *what;
        Search criteria;
        std::vector<int> expected;
    };
    // Starts from a default Search for each case, so no criterion carries over from the case
    // before.
    const auto with = [](auto change) {
        Search s;
        change(s);
        return s;
    };
    const Case cases[] = {
        { "every range Any", Search {}, { 0, 1, 2, 3, 4 } },
        { "par 70 to 72", with([](Search &s) {
             // Both ends count: the pars are 72, 70, 73, 69 and 36, so 72 and 70 stay while 73 and
             // 69 fall just outside.
             s.parLow = 70;
             s.parHigh = 72;
         }),
            { 0, 1 } },
        { "player by names", with([](Search &s) { s.player = player("Ann", "Adams"); }), { 0, 2, 3 } },
        { "player names are case-sensitive", with([](Search &s) { s.player = player("Ann", "adams"); }), {} },
        { "practice only", with([](Search &s) { s.practiceOnly = true; }), { 0, 3 } },
        { "competition", with([](Search &s) { s.competition = "Spring Cup"; }), { 1, 2 } },
        { "course by name", with([](Search &s) { s.course = course("Ashby"); }), { 0, 3, 4 } },
        { "from is inclusive", with([](Search &s) { s.from = march(5); }), { 1, 2, 3, 4 } },
        { "to is inclusive", with([](Search &s) { s.to = march(10); }), { 0, 1, 2 } },
        { "from and to", with([](Search &s) {
             s.from = march(5);
             s.to = march(10);
         }),
            { 1, 2 } },
        { "net 72 to 90", with([](Search &s) {
             s.netLow = 72;
             s.netHigh = 90;
         }),
            { 0, 1, 2 } },
        { "gross 54", with([](Search &s) {
             s.grossLow = 54;
             s.grossHigh = 54;
         }),
            { 3 } },
        { "nine holes", with([](Search &s) {
             s.holesLow = 9;
             s.holesHigh = 9;
         }),
            { 4 } },
        { "stableford 36 to 37", with([](Search &s) {
             // Off handicap 0 a par earns 2 points and a birdie 3, so card 0 has 18 x 2 = 36 and
             // card 2 has 17 x 2 + 3 = 37. Card 3, with 51, is above the range.
             s.stablefordLow = 36;
             s.stablefordHigh = 37;
         }),
            { 0, 2 } },
        { "several criteria", with([](Search &s) {
             // The criteria are combined with "and": the names leave cards 0, 2 and 3, practice
             // leaves 0 and 3, and the par of 69 drops card 3.
             s.player = player("Ann", "Adams");
             s.practiceOnly = true;
             s.parLow = 70;
         }),
            { 0 } },
    };
    for (const auto &c : cases) {
        // Positions in `cards`, or -1 for a card that is not one of them.
        std::vector<int> found;
        const GolfCardList result = search(list, c.criteria);
        for (const auto &card : result.items()) {
            // Compares pointers, so a result holding copies of the cards would show up as -1.
            const auto it = std::find(cards.begin(), cards.end(), card);
            found.push_back(it == cards.end() ? -1 : int(it - cards.begin()));
        }
        EXPECT_EQ(found, c.expected) << c.what;
    }
}

TEST(GolfCardList, FoundListHasAnEmptyNameAndANewCurrentCard)
{
    GolfCardList list;
    list.setName("All");
    list.add(practiceCard(player("Ann", "Adams"), 1));
    // Moves the cursor of the source list to 0, so the -1 expected below shows that the found list
    // does not take the position over.
    ASSERT_TRUE(list.getNext());

    const GolfCardList found = search(list, Search {});
    EXPECT_TRUE(found.getName().isEmpty());
    EXPECT_EQ(found.getCursor(), -1);
    ASSERT_TRUE(found.getCurrent());
    EXPECT_NE(found.getCurrent(), list.getCurrent());
    EXPECT_NE(found.getStorage(), list.getStorage());
}
