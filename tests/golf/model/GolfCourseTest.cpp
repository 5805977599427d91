/*
 * Pins down how a course validates, clones, compares and amends itself, joins and leaves its list,
 * and picks its default card. Facilities are optional pointers, null when absent, whereas the
 * address exists from the start. Two kinds of matching are at work: names decide whether a course
 * is already listed and which cards count for the default, while deletion picks cards by the
 * course object itself. A refused check returns false and leaves a title and message in getError.
 * The helpers build a fully equipped course and turn lists into names, so that order can be
 * compared at once.
 */
#include "golf/model/GolfCourse.h"
#include "RecordBuilders.h"

#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

using golf::GolfCourse;
using golf::GolfCoursePtr;

using golf::fixtures::course;

namespace {

// A course with every facility, as the facilities screen builds it.
GolfCoursePtr equipped(const QString &name)
{
    // The fractions used here, 2.5, 51.5 and -1.25, are exact in binary, so the tests can compare
    // the floats with plain equality.
    GolfCoursePtr c = course(name);
    c->setWebsite("http://oaks.example");
    c->getCourseAddress()->setAddress("Oak Lane", "AB1 2CD");
    auto range = std::make_shared<golf::GolfCourseRange>();
    range->setBays(20);
    range->setPrice(2.5f);
    range->setBalls(50);
    c->setRange(range);
    auto house = std::make_shared<golf::GolfCourseClubHouse>();
    house->setBar(true);
    house->setChanging(true);
    c->setClubHouse(house);
    c->setShop(std::make_shared<golf::GolfCourseShop>());
    c->setCarts(std::make_shared<golf::GolfCourseCarts>());
    c->setPracticeGround(std::make_shared<golf::GolfCoursePracticeGround>());
    c->setPracticeGreen(std::make_shared<golf::GolfCoursePracticeGreen>());
    c->setPro(std::make_shared<golf::GolfCoursePro>());
    c->setLatitude(51.5f);
    c->setLongitude(-1.25f);
    c->setInetCourseNo(77);
    c->setUploaded(true);
    c->setSyncFromInternet(true);
    c->setSyncCardsFromInternet(true);
    return c;
}

// A card of the course, its default card when `isDefault`.
golf::GolfCourseCardPtr teesOf(const GolfCoursePtr &c, const QString &name, bool isDefault = false)
{
    golf::GolfCourseCardPtr card = golf::fixtures::courseCard(c, name);
    card->setDefaultCard(isDefault);
    return card;
}

// The cards in list order as "course/card".
QStringList cardNames(const golf::GolfCourseCardList &list)
{
    QStringList out;
    for (const golf::GolfCourseCardPtr &card : list.items())
        out << card->getCourse()->getName() + "/" + card->getName();
    return out;
}

// Keeps the list order, so a comparison checks sorting as well as content.
QStringList courseNames(const golf::GolfCourseList &list)
{
    QStringList out;
    for (const GolfCoursePtr &c : list.items())
        out << c->getName();
    return out;
}

} // namespace

TEST(GolfCourse, NewCourseHasNoFacilities)
{
    const GolfCourse c;
    EXPECT_TRUE(c.getName().isEmpty());
    EXPECT_TRUE(c.getWebsite().isEmpty());
    // The address is created with the course, which is why equipped() can fill it in without
    // setting one first.
    ASSERT_NE(c.getCourseAddress(), nullptr);
    EXPECT_EQ(c.getRange(), nullptr);
    EXPECT_EQ(c.getPracticeGround(), nullptr);
    EXPECT_EQ(c.getClubHouse(), nullptr);
    EXPECT_EQ(c.getShop(), nullptr);
    EXPECT_EQ(c.getCarts(), nullptr);
    EXPECT_EQ(c.getPracticeGreen(), nullptr);
    EXPECT_EQ(c.getPro(), nullptr);
    EXPECT_FALSE(c.hasBeenUploaded());
    EXPECT_EQ(c.getInetCourseNo(), 0);
    EXPECT_EQ(c.getType(), golf::Uploadable::COURSE);
}

TEST(GolfCourse, EmptyNameIsNotValidWhateverTheAddress)
{
    // The address and all the facilities are filled in here, so the empty name alone causes the
    // refusal. isValid also stores the error that the next lines read.
    GolfCoursePtr c = equipped("");
    EXPECT_FALSE(c->isValid());
    EXPECT_EQ(c->getError().getTitle(), "Course name is not valid");
    EXPECT_EQ(c->getError().getMessage(), "Please enter a course name");

    c->setName("Oaks");
    EXPECT_TRUE(c->isValid());
}

TEST(GolfCourse, ShowsAndOrdersByName)
{
    EXPECT_EQ(course("Oaks")->toString(), "Oaks");
    EXPECT_LT(course("Alder")->compareTo(*course("Birch")), 0);
    EXPECT_GT(course("Birch")->compareTo(*course("Alder")), 0);
    EXPECT_EQ(course("Oaks")->compareTo(*course("Oaks")), 0);
    // Character codes decide: 'O' is 79 and 'o' is 111, so the capital sorts first and the two
    // names count as different.
    EXPECT_LT(course("Oaks")->compareTo(*course("oaks")), 0);
}

TEST(GolfCourse, GivesItselfAsTheRecordToUpload)
{
    GolfCoursePtr c = course("Oaks");
    // Compares pointers: the same object comes back, not a copy of it.
    EXPECT_EQ(c->getObject(), c);
}

TEST(GolfCourse, CloneCopiesAddressAndFacilities)
{
    const GolfCoursePtr c = equipped("Oaks");
    const GolfCoursePtr copy = c->clone();

    EXPECT_TRUE(copy->isIdentical(*c));
    EXPECT_EQ(copy->getLatitude(), 51.5f);
    EXPECT_EQ(copy->getLongitude(), -1.25f);
    EXPECT_EQ(copy->getInetCourseNo(), 77);
    EXPECT_TRUE(copy->hasBeenUploaded());
    EXPECT_TRUE(copy->getSyncFromInternet());
    EXPECT_TRUE(copy->getSyncCardsFromInternet());
    EXPECT_EQ(copy->getRange()->getBays(), 20);
    EXPECT_EQ(copy->getRange()->getPrice(), 2.5f);
    EXPECT_EQ(copy->getRange()->getBalls(), 50);

    // These compare pointers, not contents. Each part must be a new object, or an edit to the copy
    // would change the original as well.
    EXPECT_NE(copy->getCourseAddress(), c->getCourseAddress());
    EXPECT_NE(copy->getRange(), c->getRange());
    EXPECT_NE(copy->getClubHouse(), c->getClubHouse());
    EXPECT_NE(copy->getShop(), c->getShop());
    EXPECT_NE(copy->getCarts(), c->getCarts());
    EXPECT_NE(copy->getPracticeGround(), c->getPracticeGround());
    EXPECT_NE(copy->getPracticeGreen(), c->getPracticeGreen());
    EXPECT_NE(copy->getPro(), c->getPro());

    // Proves the separation by writing to the copy and reading the original, for one facility and
    // for the address.
    copy->getClubHouse()->setFood(true);
    copy->getCourseAddress()->setPC("ZZ9");
    EXPECT_FALSE(c->getClubHouse()->getFood());
    EXPECT_EQ(c->getCourseAddress()->getPC(), "AB1 2CD");

    // A missing facility stays null in the clone; cloning must not follow the null pointer or
    // create an empty facility in its place.
    const GolfCoursePtr bare = course("Bare")->clone();
    EXPECT_EQ(bare->getRange(), nullptr);
    EXPECT_EQ(bare->getPro(), nullptr);
}

TEST(GolfCourse, IdenticalComparesNameWebsiteFacilitiesAndAddress)
{
    // One row of the table: a single change made to a clone, and whether the clone still counts as
    // identical to its original.
    struct Case
    {
        const char *name;
        std::function<void(GolfCourse &)> change;
        bool identical;
    };
    // The first rows expect true because a range is compared by presence and not by its figures,
    // and because position, number and flags play no part. The clubhouse rows expect false since
    // its three flags do count. The rows starting with "no" leave a facility null on one side
    // only.
    const Case cases[] = {
        { "range price", [](GolfCourse &c) { c.getRange()->setPrice(9.0f); }, true },
        { "range bays", [](GolfCourse &c) { c.getRange()->setBays(1); }, true },
        { "position, number and flags",
            [](GolfCourse &c) {
                c.setLatitude(0.0f);
                c.setInetCourseNo(0);
                c.setUploaded(false);
                c.setSyncFromInternet(false);
            },
            true },
        { "clubhouse bar", [](GolfCourse &c) { c.getClubHouse()->setBar(false); }, false },
        { "clubhouse food", [](GolfCourse &c) { c.getClubHouse()->setFood(true); }, false },
        { "clubhouse changing", [](GolfCourse &c) { c.getClubHouse()->setChanging(false); }, false },
        { "no range", [](GolfCourse &c) { c.setRange(nullptr); }, false },
        { "no shop", [](GolfCourse &c) { c.setShop(nullptr); }, false },
        { "no clubhouse", [](GolfCourse &c) { c.setClubHouse(nullptr); }, false },
        { "no practice ground", [](GolfCourse &c) { c.setPracticeGround(nullptr); }, false },
        { "no practice green", [](GolfCourse &c) { c.setPracticeGreen(nullptr); }, false },
        { "no carts", [](GolfCourse &c) { c.setCarts(nullptr); }, false },
        { "no pro", [](GolfCourse &c) { c.setPro(nullptr); }, false },
        { "name case", [](GolfCourse &c) { c.setName("oaks"); }, false },
        { "website", [](GolfCourse &c) { c.setWebsite("http://oaks.example/"); }, false },
        { "post code", [](GolfCourse &c) { c.getCourseAddress()->setPC("AB1 2CE"); }, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh pair for each row keeps one change from carrying over into the next.
        const GolfCoursePtr original = equipped("Oaks");
        const GolfCoursePtr other = original->clone();
        c.change(*other);
        // Asked in both directions, because a null facility is then once on the called course and
        // once on the argument, and both must give the same answer.
        EXPECT_EQ(original->isIdentical(*other), c.identical);
        EXPECT_EQ(other->isIdentical(*original), c.identical);
    }
}

TEST(GolfCourse, AmendWithOneCourseKeepsPositionNumberAndFlags)
{
    GolfCoursePtr c = equipped("Oaks");
    GolfCoursePtr newValues = course("Elms");
    newValues->setWebsite("http://elms.example");
    newValues->setShop(std::make_shared<golf::GolfCourseShop>());

    // Overwrites name, website, address and facilities, nulls included, so the range and clubhouse
    // of the old course disappear. The pointers are taken over as they are: afterwards both
    // courses share one address and one shop, and a later edit through either shows in both.
    c->amend(*newValues);
    EXPECT_EQ(c->getName(), "Elms");
    EXPECT_EQ(c->getWebsite(), "http://elms.example");
    EXPECT_EQ(c->getCourseAddress(), newValues->getCourseAddress());
    EXPECT_EQ(c->getShop(), newValues->getShop());
    EXPECT_EQ(c->getRange(), nullptr);
    EXPECT_EQ(c->getClubHouse(), nullptr);
    EXPECT_EQ(c->getPro(), nullptr);
    EXPECT_EQ(c->getLatitude(), 51.5f);
    // A new course has number 0, so 77 shows that the old number was kept and not copied over.
    EXPECT_EQ(c->getInetCourseNo(), 77);
    EXPECT_TRUE(c->hasBeenUploaded());
    EXPECT_TRUE(c->getSyncCardsFromInternet());
}

TEST(GolfCourseFacilities, ClubHouseComparesItsFlagsTheOthersOnlyTheirPresence)
{
    golf::GolfCourseClubHouse a;
    golf::GolfCourseClubHouse b;
    EXPECT_TRUE(a.isIdentical(b));
    b.setFood(true);
    EXPECT_FALSE(a.isIdentical(b));
    EXPECT_TRUE(a.clone()->isIdentical(a));

    golf::GolfCourseRange r1;
    golf::GolfCourseRange r2;
    r2.setBays(12);
    r2.setPrice(3.0f);
    r2.setBalls(40);
    // Bays, price and balls all differ, yet the ranges are identical, since having a range is what
    // counts. Code that must notice a changed price cannot rely on this comparison.
    EXPECT_TRUE(r1.isIdentical(r2));
    const auto copy = r2.clone();
    EXPECT_EQ(copy->getBays(), 12);
    EXPECT_EQ(copy->getPrice(), 3.0f);
    EXPECT_EQ(copy->getBalls(), 40);

    EXPECT_TRUE(golf::GolfCourseShop().isIdentical(golf::GolfCourseShop()));
    EXPECT_TRUE(golf::GolfCoursePro().isIdentical(golf::GolfCoursePro()));
    // Each facility casts the argument to its own type, and a mismatch throws instead of returning
    // false. Callers must therefore compare like with like.
    EXPECT_THROW(golf::GolfCourseShop().isIdentical(golf::GolfCourseCarts()), std::bad_cast);
    EXPECT_THROW(r1.isIdentical(a), std::bad_cast);
}

TEST(GolfCourse, AddRefusesANameAlreadyListed)
{
    golf::GolfCourseList list;
    ASSERT_TRUE(course("Oaks")->addCourse(list));
    ASSERT_TRUE(course("Alder")->addCourse(list));
    // Differs from "Oaks" by case alone and is accepted, as names are matched by exact case.
    ASSERT_TRUE(course("oaks")->addCourse(list));

    GolfCoursePtr again = course("Oaks");
    EXPECT_FALSE(again->addCourse(list));
    EXPECT_EQ(again->getError().getTitle(), "Course Already Exists");
    EXPECT_EQ(again->getError().getMessage(), "Please enter a new course name or amend the original");
    // The refused course has left no trace: the list still holds the three earlier ones in sorted
    // order.
    EXPECT_EQ(courseNames(list), (QStringList { "Alder", "Oaks", "oaks" }));
}

TEST(GolfCourse, AmendRefusesAnotherCoursesNameAndIsOfferedAgain)
{
    golf::GolfCourseList list;
    GolfCoursePtr oaks = equipped("Oaks");
    GolfCoursePtr elms = course("Elms");
    ASSERT_TRUE(oaks->addCourse(list));
    ASSERT_TRUE(elms->addCourse(list));

    // The new values go into a clone, so oaks itself stays untouched until amend accepts them.
    GolfCoursePtr taken = oaks->clone();
    taken->setName("Elms");
    EXPECT_FALSE(oaks->amend(*taken, list));
    EXPECT_EQ(oaks->getError().getTitle(), "Course Already Exists");
    EXPECT_EQ(oaks->getError().getMessage(), "This course name is already taken, please choose another");
    // The check comes before any change: after a refusal the old name and the uploaded flag are
    // both intact.
    EXPECT_EQ(oaks->getName(), "Oaks");
    EXPECT_TRUE(oaks->hasBeenUploaded());

    GolfCoursePtr invalid = oaks->clone();
    invalid->setName("");
    EXPECT_FALSE(oaks->amend(*invalid, list));
    EXPECT_EQ(oaks->getError().getTitle(), "Course name is not valid");
    EXPECT_TRUE(oaks->hasBeenUploaded());

    // Keeping its own name is no clash, although that name is in the list. Success clears the
    // uploaded flag, which makes the course due for upload again.
    GolfCoursePtr same = oaks->clone();
    same->setWebsite("http://new.example");
    EXPECT_TRUE(oaks->amend(*same, list));
    EXPECT_EQ(oaks->getWebsite(), "http://new.example");
    EXPECT_FALSE(oaks->hasBeenUploaded());

    GolfCoursePtr renamed = oaks->clone();
    renamed->setName("Ash");
    // A change of case alone is accepted too, because "elms" does not match the listed "Elms".
    EXPECT_TRUE(elms->amend(*course("elms"), list));
    EXPECT_TRUE(oaks->amend(*renamed, list));
    // The list is in order again after the renames. Left in their old places, Elms and Oaks would
    // now read "elms", "Ash".
    EXPECT_EQ(courseNames(list), (QStringList { "Ash", "elms" }));
    EXPECT_EQ(oaks->getInetCourseNo(), 77);
}

TEST(GolfCourse, DeleteTakesItsOwnCardsOnly)
{
    golf::GolfCourseList courses;
    GolfCoursePtr oaks = course("Oaks");
    GolfCoursePtr elms = course("Elms");
    // Has the same name as oaks but is another object and is not put in the course list. Its card
    // must survive the deletion of oaks.
    GolfCoursePtr otherOaks = course("Oaks");
    ASSERT_TRUE(oaks->addCourse(courses));
    ASSERT_TRUE(elms->addCourse(courses));

    golf::GolfCourseCardList cards;
    cards.add(teesOf(oaks, "Red"));
    cards.add(teesOf(oaks, "White"));
    cards.add(teesOf(oaks, "Yellow"));
    cards.add(teesOf(elms, "White"));
    cards.add(teesOf(otherOaks, "Blue"));
    // Cards sort by course name and then by card name, so the Blue card of the other Oaks stands
    // directly before the three that will go. Deletion has to pass over it and then remove three
    // neighbours without skipping one as the list shrinks.
    ASSERT_EQ(cardNames(cards),
        (QStringList { "Elms/White", "Oaks/Blue", "Oaks/Red", "Oaks/White", "Oaks/Yellow" }));

    oaks->deleteCourse(courses, cards);
    EXPECT_EQ(courseNames(courses), (QStringList { "Elms" }));
    EXPECT_EQ(cardNames(cards), (QStringList { "Elms/White", "Oaks/Blue" }));
    EXPECT_EQ(cards.get(1)->getCourse(), otherOaks);
    // No card is left current, so code that goes on using the card list must select one again.
    EXPECT_EQ(cards.getCurrent(), nullptr);

    // The first card of the list goes too.
    elms->deleteCourse(courses, cards);
    EXPECT_EQ(courses.size(), 0);
    EXPECT_EQ(cardNames(cards), (QStringList { "Oaks/Blue" }));
}

TEST(GolfCourse, DefaultCardIsTheLastMarkedElseTheFirst)
{
    // One row of the table: the cards of one course with their default marks, and the name of the
    // card that should be chosen.
    struct Case
    {
        const char *name;
        std::vector<std::pair<QString, bool>> cards; // in list order
        QString expected; // empty: none
    };
    // A later mark beats an earlier one: with White and Red both marked, Red wins because it comes
    // last. With no mark at all, White wins because it comes first.
    const Case cases[] = {
        { "marked", { { "White", false }, { "Yellow", true }, { "Red", false } }, "Yellow" },
        { "none marked", { { "White", false }, { "Yellow", false }, { "Red", false } }, "White" },
        { "two marked", { { "White", true }, { "Yellow", false }, { "Red", true } }, "Red" },
        { "no cards", {}, "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GolfCoursePtr oaks = course("Oaks");
        golf::GolfCourseCardList cards;
        // With this order the cards stay as they were added. Sorted by name, Red would come first
        // and the "none marked" row would no longer give White.
        cards.setOrder(u'X');
        // A marked card of another course stands first in every row. It must be ignored, even when
        // oaks has no cards and the answer is null.
        cards.add(teesOf(course("Elms"), "Blue", true));
        for (const auto &[name, isDefault] : c.cards)
            cards.add(teesOf(oaks, name, isDefault));

        const golf::GolfCourseCardPtr found = oaks->getDefaultCard(cards);
        if (c.expected.isEmpty()) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->getName(), c.expected);
        }
    }
}

TEST(GolfCourse, DefaultCardGoesByCourseName)
{
    GolfCoursePtr oaks = course("Oaks");
    golf::GolfCourseCardList cards;
    // This card belongs to another object named Oaks and is still chosen, because the search
    // compares names. deleteCourse differs here: it would leave this card alone.
    cards.add(teesOf(course("Oaks"), "Blue", true));
    cards.add(teesOf(oaks, "White"));
    const golf::GolfCourseCardPtr found = oaks->getDefaultCard(cards);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getName(), "Blue");
}
