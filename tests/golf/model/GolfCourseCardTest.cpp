/*
 * Checks a course card on its own and against the list that holds it: validity, SSS parsing,
 * display text, ordering, comparison, cloning, amending and adding. Most tests start from one
 * valid par 72 card and change a single thing, so a result can be traced to that change. Failed
 * checks leave a title and message on the card, which the tests read back through getErrorMsg.
 * Amending has two forms: one copies values without any check, the other takes the list, refuses
 * duplicates and invalid values, and sorts again.
 */
#include "golf/model/GolfCourseCard.h"
#include "RecordBuilders.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCardList.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <typeinfo>

using golf::GolfCourse;
using golf::GolfCourseCard;
using golf::GolfCourseCardList;
using golf::GolfCourseCardPtr;
using golf::GolfCoursePtr;

using golf::fixtures::course;

namespace {

// Par 72 over 6512 yards: seventeen holes of 362 and one of 358.
GolfCourseCardPtr par72Card(const GolfCoursePtr &course, const QString &name)
{
    auto card = std::make_shared<GolfCourseCard>();
    card->setCourse(course);
    card->setName(name);
    card->setSSS(71);
    for (int hole = 1; hole <= 18; ++hole) {
        card->getHoles()->setHolePar(hole, 4);
        // Using the hole number as SI gives each value from 1 to 18 once, as the SI check demands.
        // Tests rely on the card being valid before they alter it.
        card->getHoles()->setHoleSI(hole, hole);
        card->getHoles()->setHoleYards(hole, hole == 18 ? 358 : 362);
    }
    return card;
}

// Each card in the list needs a course, because its name is read through the course pointer.
QStringList namesInOrder(const GolfCourseCardList &list)
{
    QStringList names;
    for (const auto &card : list.items())
        names << card->getCourse()->getName() + "/" + card->getName();
    return names;
}

// Amending and adding refuse a duplicate with the same text, so both groups of tests share these.
const QString DuplicateTitle = "Course Card Already Exists";
const QString DuplicateMessage = "Please enter a new course card name or amend the original";

} // namespace

TEST(GolfCourseCard, NewCardHasEmptyNameSlope113AndEighteenHoles)
{
    GolfCourseCard card;
    EXPECT_TRUE(card.getName().isEmpty());
    // QString tells a null string from an empty one; a new card's name must be empty but not null.
    EXPECT_FALSE(card.getName().isNull());
    EXPECT_EQ(card.getSSS(), 0);
    EXPECT_EQ(card.getSlope(), 113);
    EXPECT_FALSE(card.getCourse());
    ASSERT_TRUE(card.getHoles());
    EXPECT_EQ(card.getHoles()->getEnabledHoles(), 18);
    EXPECT_FALSE(card.hasBeenUploaded());
}

TEST(GolfCourseCard, ValidityTestsNameThenSSSThenHoles)
{
    struct Case
    {
        const char *what;
        std::function<void(GolfCourseCard &)> change;
        QString title;
        QString message;
    };
    // Each change is applied to a valid card. The second case breaks both name and SSS and expects
    // the name's error, which pins the order of the checks. In the last, hole 9 takes SI 4, so 4
    // occurs twice and 9 is missing.
    const Case cases[] = {
        { "valid", [](GolfCourseCard &) {}, {}, {} },
        { "empty name and SSS 0",
            [](GolfCourseCard &c) {
                c.setName("");
                c.setSSS(0);
            },
            "Card Name is not valid", "Please enter a CardName ie, Red, Yellow or White" },
        { "SSS 0", [](GolfCourseCard &c) { c.setSSS(0); }, "SSS is not valid",
            "Please enter a SSS, if you do not know the SSS enter Par for the course" },
        { "two counted holes of SI 4",
            [](GolfCourseCard &c) {
                c.setSSS(70);
                c.getHoles()->setHoleSI(9, 4);
            },
            "SI is not valid",
            "Please check SI for each hole ensuring that they range from 1 to 18 with one entery for each" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto card = par72Card(course("Oakmere"), "White");
        c.change(*card);
        // An empty expected title doubles as the mark of a valid card.
        EXPECT_EQ(card->isValid(), c.title.isEmpty());
        EXPECT_EQ(card->getErrorMsg().getTitle(), c.title);
        EXPECT_EQ(card->getErrorMsg().getMessage(), c.message);
    }
}

TEST(GolfCourseCard, ScoreValidityTakesOverTheHolesError)
{
    auto card = par72Card(course("Oakmere"), "White");
    // Hole 18 keeps its score of 0. Stableford scoring accepts a hole without a score, stroke
    // scoring does not, and the message about it must then be readable from the card itself.
    for (int hole = 1; hole <= 17; ++hole)
        card->getHoles()->setHoleScore(hole, 4);

    EXPECT_TRUE(card->isStablefordScoreValid());
    EXPECT_FALSE(card->isStrokeScoreValid());
    EXPECT_EQ(card->getErrorMsg().getTitle(), "Score is not valid");
    EXPECT_EQ(card->getErrorMsg().getMessage(),
        "Please check score for each hole ensuring that they range from 1 to 99");
}

TEST(GolfCourseCard, SSSFromTextMustBeAWholeNumber)
{
    struct Case
    {
        QString text;
        bool accepted;
        int value;
    };
    // The accepted values reach both ends of a 32-bit int, and one above the maximum is refused.
    // The minimum is written as -2147483647 - 1 because 2147483648 alone does not fit in an int.
    const Case cases[] = {
        { "70", true, 70 },
        { "+68", true, 68 },
        { "-3", true, -3 },
        { "007", true, 7 },
        { "2147483647", true, 2147483647 },
        { "-2147483648", true, -2147483647 - 1 },
        { "2147483648", false, 0 },
        { "", false, 0 },
        { "-", false, 0 },
        { " 70", false, 0 },
        { "70.5", false, 0 },
        { "7a", false, 0 },
    };
    for (const Case &c : cases) {
        GolfCourseCard card;
        // No case expects 69, so finding it afterwards shows that a refused text left the old
        // value in place.
        card.setSSS(69);
        if (c.accepted) {
            EXPECT_NO_THROW(card.setSSS(c.text)) << c.text.toStdString();
            EXPECT_EQ(card.getSSS(), c.value) << c.text.toStdString();
        } else {
            EXPECT_THROW(card.setSSS(c.text), std::invalid_argument) << c.text.toStdString();
            EXPECT_EQ(card.getSSS(), 69) << c.text.toStdString();
        }
    }
}

TEST(GolfCourseCard, ShowsNameParAndYardsOfTheCountedHoles)
{
    auto card = par72Card(course("Oakmere"), "White");
    EXPECT_EQ(card->toString(), "White - Par 72 - 6512 Yards");

    // Leaving out the back nine drops the 358-yard hole as well: 9 x 4 gives par 36 and 9 x 362
    // gives 3258 yards.
    for (int hole = 10; hole <= 18; ++hole)
        card->getHoles()->setHoleIncluded(hole, false);
    EXPECT_EQ(card->toString(), "White - Par 36 - 3258 Yards");
}

TEST(GolfCourseCard, OrdersByCourseNameThenCardNameCaseSensitive)
{
    struct Case
    {
        QString courseA, cardA, courseB, cardB;
        int sign;
    };
    // Comparison goes by character code, so all capitals come before small letters: "alder" sorts
    // after "Zeta".
    const Case cases[] = {
        { "Alder", "White", "Birch", "Red", -1 },
        { "Birch", "Red", "Birch", "White", -1 },
        { "Birch", "White", "Birch", "White", 0 },
        { "Birch", "White", "Birch", "white", -1 }, // 'W' sorts before 'w'
        { "alder", "Red", "Zeta", "Red", 1 },
    };
    for (const Case &c : cases) {
        const auto a = par72Card(course(c.courseA), c.cardA);
        const auto b = par72Card(course(c.courseB), c.cardB);
        const int result = a->compareTo(*b);
        // Reduces the result to -1, 0 or 1, since only the sign of compareTo counts: a result of 5
        // gives 1 - 0 = 1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign)
            << c.courseA.toStdString() << "/" << c.cardA.toStdString();
        // Swapping the cards must flip the sign, otherwise sorting with this comparison would be
        // unreliable.
        const int reverse = b->compareTo(*a);
        EXPECT_EQ((reverse > 0) - (reverse < 0), -c.sign);
    }

    const auto birch = course("Birch");
    GolfCourseCardList list;
    for (const auto &card : { par72Card(birch, "White"), par72Card(course("alder"), "Red"),
             par72Card(birch, "Red"), par72Card(course("Zeta"), "Blue") })
        list.add(card);
    EXPECT_EQ(namesInOrder(list), QStringList({ "Birch/Red", "Birch/White", "Zeta/Blue", "alder/Red" }));
}

TEST(GolfCourseCard, IdenticalComparesTeeSetAndHolesButNotDatabaseFlags)
{
    const auto base = par72Card(course("Oakmere"), "White");
    base->setCourseIndex(71.5f);

    struct Case
    {
        const char *what;
        std::function<void(GolfCourseCard &)> change;
        bool identical;
    };
    // Cases marked true list what the comparison ignores: which course object is used, the
    // database number, the uploaded and default flags, and the handicap kept with the holes.
    const Case cases[] = {
        { "clone", [](GolfCourseCard &) {}, true },
        { "course of the same name", [](GolfCourseCard &c) { c.setCourse(course("Oakmere")); }, true },
        { "database number and flags",
            [](GolfCourseCard &c) {
                c.setInetNo(12);
                c.setUploaded(true);
                c.setDefaultCard(true);
            },
            true },
        { "card handicap", [](GolfCourseCard &c) { c.getHoles()->setHandicap(14); }, true },
        { "slope", [](GolfCourseCard &c) { c.setSlope(125); }, false },
        { "colour", [](GolfCourseCard &c) { c.setColor(2); }, false },
        { "course index", [](GolfCourseCard &c) { c.setCourseIndex(71.6f); }, false },
        { "course name", [](GolfCourseCard &c) { c.setCourse(course("Oakmere Park")); }, false },
        { "no course", [](GolfCourseCard &c) { c.setCourse(nullptr); }, false },
        { "card name", [](GolfCourseCard &c) { c.setName("Yellow"); }, false },
        { "SSS", [](GolfCourseCard &c) { c.setSSS(72); }, false },
        { "a hole's par", [](GolfCourseCard &c) { c.getHoles()->setHolePar(5, 3); }, false },
    };
    for (const Case &c : cases) {
        auto other = base->clone();
        // The clone has its own holes, so changing a hole's par here leaves base as it was for the
        // next case.
        c.change(*other);
        EXPECT_EQ(base->isIdentical(*other), c.identical) << c.what;
    }
    // Holes are accepted as an argument by the compiler, but an object that is not a course card
    // raises an exception instead of returning false.
    EXPECT_THROW(base->isIdentical(golf::GolfCardHoles()), std::bad_cast);
}

TEST(GolfCourseCard, CloneHasItsOwnHolesAndTheSameCourse)
{
    auto card = par72Card(course("Oakmere"), "White");
    card->setName("");
    // This call is needed for more than its result: it puts an error on the original, so the empty
    // title below shows that a clone does not inherit it.
    ASSERT_FALSE(card->isValid());

    auto copy = card->clone();
    EXPECT_EQ(copy->getCourse(), card->getCourse());
    EXPECT_NE(copy->getHoles(), card->getHoles());
    EXPECT_TRUE(copy->getErrorMsg().getTitle().isEmpty());

    copy->getHoles()->setHoleScore(1, 5);
    EXPECT_EQ(copy->getHoles()->getHoleScore(1), 5);
    EXPECT_EQ(card->getHoles()->getHoleScore(1), 0);
}

TEST(GolfCourseCard, AmendWithOneCardSharesItsHolesAndKeepsDatabaseState)
{
    auto card = par72Card(course("Oakmere"), "White");
    card->setInetNo(40);
    card->setUploaded(true);

    auto values = par72Card(course("Birch"), "Red");
    values->setSSS(68);
    values->setSlope(120);
    values->setColor(3);
    values->setCourseIndex(68.2f);
    values->setDefaultCard(true);
    // Differs from the 40 set above, so the later check can tell a kept number from a copied one.
    values->setInetNo(7);
    card->amend(*values);

    EXPECT_EQ(card->getCourse(), values->getCourse());
    EXPECT_EQ(card->getName(), "Red");
    EXPECT_EQ(card->getSSS(), 68);
    EXPECT_EQ(card->getSlope(), 120);
    EXPECT_EQ(card->getColor(), 3);
    EXPECT_EQ(card->getCourseIndex(), 68.2f);
    EXPECT_TRUE(card->isDefaultCard());
    EXPECT_EQ(card->getInetNo(), 40);
    EXPECT_TRUE(card->hasBeenUploaded());

    // The holes are shared, not copied: a score entered through values afterwards also appears on
    // the amended card. Clone the values first if the two must stay independent.
    EXPECT_EQ(card->getHoles(), values->getHoles());
    values->getHoles()->setHoleScore(2, 6);
    EXPECT_EQ(card->getHoles()->getHoleScore(2), 6);
}

// Sets up two courses with two cards each, all in one list and marked as uploaded, so a test can
// see whether an amend cleared the flag or left it. GoogleTest builds a new fixture for each test,
// so renames do not carry over to the next.
class GolfCourseCardAmend : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const auto &card : { white, yellow, birchWhite, birchRed }) {
            card->setUploaded(true);
            list.add(card);
        }
    }

    // An edited copy of the card, renamed.
    GolfCourseCardPtr renamed(const GolfCourseCardPtr &card, const QString &name)
    {
        // Works on a clone because the list holds the card itself; renaming that directly would
        // alter the list before amend could check the name.
        auto copy = card->clone();
        copy->setName(name);
        return copy;
    }

    // Members are initialised in declaration order, so each course must stay above the cards built
    // from it.
    GolfCoursePtr oakmere = course("Oakmere");
    GolfCourseCardPtr white = par72Card(oakmere, "White");
    GolfCourseCardPtr yellow = par72Card(oakmere, "Yellow");
    GolfCoursePtr birch = course("Birch");
    GolfCourseCardPtr birchWhite = par72Card(birch, "White");
    GolfCourseCardPtr birchRed = par72Card(birch, "Red");
    GolfCourseCardList list;
};

TEST_F(GolfCourseCardAmend, RefusesTheNameOfAnotherCardOfTheSameCourse)
{
    EXPECT_FALSE(yellow->amend(*renamed(yellow, "White"), list));
    EXPECT_EQ(yellow->getErrorMsg().getTitle(), DuplicateTitle);
    EXPECT_EQ(yellow->getErrorMsg().getMessage(), DuplicateMessage);
    EXPECT_EQ(yellow->getName(), "Yellow");
    EXPECT_TRUE(yellow->hasBeenUploaded());

    // The duplicate is found before the values are validated.
    auto invalid = renamed(yellow, "White");
    // An SSS of 0 would give "SSS is not valid" if validation ran first.
    invalid->setSSS(0);
    EXPECT_FALSE(yellow->amend(*invalid, list));
    EXPECT_EQ(yellow->getErrorMsg().getTitle(), DuplicateTitle);
}

TEST_F(GolfCourseCardAmend, AcceptsItsOwnNameAnotherCoursesNameAndOtherCase)
{
    struct Case
    {
        GolfCourseCardPtr card;
        QString name;
    };
    // A card does not clash with its own entry, "white" differs from "White" by case, and the
    // existing Yellow belongs to Oakmere, not Birch. The cases share one list, so earlier renames
    // remain in force.
    const Case cases[] = {
        { white, "White" },
        { yellow, "white" },
        { birchRed, "Yellow" },
    };
    for (const Case &c : cases) {
        c.card->setUploaded(true);
        EXPECT_TRUE(c.card->amend(*renamed(c.card, c.name), list)) << c.name.toStdString();
        EXPECT_EQ(c.card->getName(), c.name);
        // A successful amend through the list clears the flag, unlike the form without a list,
        // which keeps it.
        EXPECT_FALSE(c.card->hasBeenUploaded());
    }
}

TEST_F(GolfCourseCardAmend, ResortsTheListAfterARename)
{
    ASSERT_EQ(
        namesInOrder(list), QStringList({ "Birch/Red", "Birch/White", "Oakmere/White", "Oakmere/Yellow" }));
    // The card is changed in place inside the list, so the list has to be sorted again for Blue to
    // move ahead of White.
    EXPECT_TRUE(yellow->amend(*renamed(yellow, "Blue"), list));
    EXPECT_EQ(
        namesInOrder(list), QStringList({ "Birch/Red", "Birch/White", "Oakmere/Blue", "Oakmere/White" }));
}

TEST_F(GolfCourseCardAmend, InvalidValuesLeaveTheirErrorAndChangeNothing)
{
    // Red is free within Oakmere, although Birch has one, so the duplicate check passes and
    // validation is reached.
    auto values = renamed(yellow, "Red");
    values->setSSS(0);
    EXPECT_FALSE(yellow->amend(*values, list));
    // The error ends up on the card being amended, where the caller looks for it, not just on the
    // rejected values.
    EXPECT_EQ(yellow->getErrorMsg().getTitle(), "SSS is not valid");
    EXPECT_EQ(yellow->getName(), "Yellow");
    EXPECT_EQ(yellow->getSSS(), 71);
    EXPECT_TRUE(yellow->hasBeenUploaded());
}

TEST_F(GolfCourseCardAmend, AddingRefusesACardOfTheSameCourseNameAndCardName)
{
    // A second course object of the same name counts: the list compares names.
    auto duplicate = par72Card(course("Oakmere"), "White");
    EXPECT_FALSE(duplicate->addCourseCard(list));
    EXPECT_EQ(duplicate->getErrorMsg().getTitle(), DuplicateTitle);
    EXPECT_EQ(duplicate->getErrorMsg().getMessage(), DuplicateMessage);
    EXPECT_EQ(list.size(), 4);

    // Adding does not validate.
    auto red = par72Card(oakmere, "Red");
    red->setSSS(0);
    EXPECT_TRUE(red->addCourseCard(list));
    EXPECT_EQ(namesInOrder(list),
        QStringList({ "Birch/Red", "Birch/White", "Oakmere/Red", "Oakmere/White", "Oakmere/Yellow" }));
    // The list stores the added card itself, not a copy, in its sorted place: index 2, after the
    // two Birch cards.
    EXPECT_EQ(list.get(2), red);
}

TEST(GolfCourseCard, OffersItselfToTheCourseDatabaseAsACourseCard)
{
    auto card = par72Card(course("Oakmere"), "White");
    EXPECT_EQ(card->getType(), golf::Uploadable::COURSECARD);
    EXPECT_EQ(card->getObject(), std::static_pointer_cast<platform::objstream::Storable>(card));
    card->setUploaded(true);
    EXPECT_TRUE(card->hasBeenUploaded());

    // A card on the stack has no shared_ptr owner, so there is no ownership to hand out and
    // getObject returns null.
    GolfCourseCard unowned;
    EXPECT_EQ(unowned.getObject(), nullptr);
}
