/*
 * Checks how a card list orders, filters, matches, copies and deletes its cards. Cards go in
 * through add, which sorts them under the default order. Results are mostly compared as shared
 * pointers, so the very same card objects must come back, not just cards with equal text. Courses
 * are matched by name, which is why some tests build two course objects with one name.
 */
#include "golf/model/GolfCourseCardList.h"
#include "RecordBuilders.h"

#include <gtest/gtest.h>

#include <vector>

using golf::GolfCourse;
using golf::GolfCourseCard;
using golf::GolfCourseCardList;
using golf::GolfCourseCardPtr;
using golf::GolfCoursePtr;

using golf::fixtures::course;
using golf::fixtures::courseCard;

TEST(GolfCourseCardList, NewListIsEmptyAndSorted)
{
    GolfCourseCardList list;
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.getCursor(), -1);
    EXPECT_EQ(list.getOrder(), u'C');
    // The current card is non-null even with the cursor at -1, so a null test does not reveal an
    // empty list.
    EXPECT_TRUE(list.getCurrent());
}

TEST(GolfCourseCardList, AddSortsByCourseNameThenCardName)
{
    const auto ashby = course("Ashby");
    const auto kent = course("Kent");
    const auto kentWhite = courseCard(kent, "White");
    const auto ashbyYellow = courseCard(ashby, "Yellow");
    const auto kentRed = courseCard(kent, "Red");
    const auto ashbyWhite = courseCard(ashby, "White");

    GolfCourseCardList list;
    // kentWhite goes in first and must come out last, so plain insertion order cannot pass.
    for (const auto &c : { kentWhite, ashbyYellow, kentRed, ashbyWhite })
        list.add(c);
    EXPECT_EQ(list.items(), (std::vector<GolfCourseCardPtr> { ashbyWhite, ashbyYellow, kentRed, kentWhite }));
}

TEST(GolfCourseCardList, CardsOfACourseByNameInTheGivenOrder)
{
    const auto ashby = course("Ashby");
    const auto otherAshby = course("Ashby");
    const auto kent = course("Kent");
    GolfCourseCardList list;
    // Under 'X' the cards stay as they were added; under the default 'C' the expected result would
    // start with Blue.
    list.setOrder(u'X');
    const auto red = courseCard(ashby, "Red");
    const auto kentWhite = courseCard(kent, "White");
    const auto white = courseCard(otherAshby, "White");
    const auto blue = courseCard(ashby, "Blue");
    for (const auto &c : { red, kentWhite, white, blue })
        list.add(c);

    const std::vector<GolfCourseCardPtr> expected { red, white, blue };
    // white belongs to a second Ashby object, so filtering by a course goes by its name, not by
    // the object.
    EXPECT_EQ(GolfCourseCardList(list, *ashby).items(), expected);
    EXPECT_EQ(GolfCourseCardList(QString("Ashby"), list).items(), expected);
    EXPECT_EQ(GolfCourseCardList(QString("ashby"), list).size(), 0);
}

TEST(GolfCourseCardList, MatchingCardNeedsTheSameCourseNameAndCardName)
{
    const auto ashby = course("Ashby");
    const auto white = courseCard(ashby, "White");
    GolfCourseCardList list;
    list.add(courseCard(course("Kent"), "White"));
    list.add(white);

    struct Case
    {
        QString courseName;
        QString cardName;
        bool found;
    };
    const Case cases[] = {
        { "Ashby", "White", true },
        { "Ashby", "white", false },
        { "Ashby", "Red", false },
        { "Moor", "White", false },
    };
    for (const auto &c : cases) {
        // The probe is a fresh card on a fresh course, so a match can come only from the two
        // names.
        const auto probe = courseCard(course(c.courseName), c.cardName);
        EXPECT_EQ(list.alreadyExists(*probe), c.found)
            << c.courseName.toStdString() << " " << c.cardName.toStdString();
        EXPECT_EQ(list.getMatchingCard(*probe), c.found ? white : nullptr);
    }
}

TEST(GolfCourseCardList, RemoveAllCourseCardsRemovesEveryCardOfThatCourseName)
{
    const auto ashby = course("Ashby");
    const auto kent = course("Kent");
    GolfCourseCardList list;
    const auto kentWhite = courseCard(kent, "White");
    for (const auto &c : { courseCard(ashby, "Red"), courseCard(ashby, "White"),
             courseCard(course("Ashby"), "Yellow"), kentWhite })
        list.add(c);

    // The Yellow card hangs on another course object named Ashby and must go too.
    list.removeAllCourseCards(*ashby);
    EXPECT_EQ(list.items(), (std::vector<GolfCourseCardPtr> { kentWhite }));
}

TEST(GolfCourseCardList, CloneCopiesEveryCard)
{
    const auto ashby = course("Ashby");
    GolfCourseCardList list;
    const auto white = courseCard(ashby, "White");
    list.add(white);

    const auto copy = list.clone();
    ASSERT_EQ(copy->size(), 1);
    // The clone holds new card objects, yet they still point to the same course.
    EXPECT_NE(copy->get(0), white);
    EXPECT_EQ(copy->get(0)->getName(), "White");
    EXPECT_EQ(copy->get(0)->getCourse(), ashby);
    EXPECT_NE(copy->getStorage(), list.getStorage());
}

TEST(GolfCourseCardList, DeleteCurrentLeavesTheCursorAndSharingSeesChanges)
{
    const auto ashby = course("Ashby");
    GolfCourseCardList list;
    const auto red = courseCard(ashby, "Red");
    const auto white = courseCard(ashby, "White");
    list.add(red);
    list.add(white);
    GolfCourseCardList shared(golf::shareStorage, list);

    // getItem(1) also puts the cursor on white. After the delete one card is left, at index 0,
    // while the cursor stays at 1, past the end, so the second deleteCurrent returns false.
    ASSERT_TRUE(shared.getItem(1));
    EXPECT_TRUE(shared.deleteCurrent());
    EXPECT_EQ(shared.getCursor(), 1);
    EXPECT_EQ(list.items(), (std::vector<GolfCourseCardPtr> { red }));
    EXPECT_FALSE(shared.deleteCurrent());
}
