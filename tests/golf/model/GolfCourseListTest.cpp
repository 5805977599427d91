/*
 * Checks a list of courses that sorts on add, looks names up by exact case and can lend its
 * storage to a second list. Each test builds a small list from the fixture courses, and most
 * compare the stored pointers, so a match must be the listed object and not merely an equal one.
 * Deletion works through the cursor, so a course has to be made current first.
 */
#include "golf/model/GolfCourseList.h"
#include "RecordBuilders.h"
#include "golf/model/GolfCourseCardList.h"

#include <gtest/gtest.h>

#include <vector>

using golf::GolfCourse;
using golf::GolfCourseCard;
using golf::GolfCourseCardList;
using golf::GolfCourseList;
using golf::GolfCoursePtr;

using golf::fixtures::course;
using golf::fixtures::courseCard;

TEST(GolfCourseList, NewListIsEmptyWithAnEmptyNameAndCurrentCourse)
{
    GolfCourseList list;
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.getCursor(), -1);
    EXPECT_FALSE(list.getName().isNull());
    EXPECT_TRUE(list.getName().isEmpty());
    EXPECT_EQ(list.getOrder(), u'C');
    ASSERT_TRUE(list.getCurrent());
}

TEST(GolfCourseList, AddSortsByNameCaseSensitively)
{
    GolfCourseList list;
    const auto kent = course("Kent");
    const auto ashby = course("Ashby");
    const auto lowerAshby = course("ashby");
    for (const auto &c : { lowerAshby, kent, ashby })
        list.add(c);
    // Upper case letters come before lower case ones by character code.
    EXPECT_EQ(list.items(), (std::vector<GolfCoursePtr> { ashby, kent, lowerAshby }));
}

TEST(GolfCourseList, GetCourseFindsTheFirstOfThatName)
{
    GolfCourseList list;
    const auto first = course("Ashby");
    const auto second = course("Ashby");
    list.add(first);
    list.add(second);
    EXPECT_EQ(list.getCourse("Ashby"), first);
    EXPECT_FALSE(list.getCourse("ASHBY"));

    EXPECT_TRUE(list.alreadyExists(*course("Ashby")));
    EXPECT_FALSE(list.alreadyExists(*course("Ashby Park")));
}

TEST(GolfCourseList, CoursesWithCardsAreThoseNamedByACard)
{
    GolfCourseList list;
    const auto ashby = course("Ashby");
    const auto kent = course("Kent");
    const auto moor = course("Moor");
    for (const auto &c : { ashby, kent, moor })
        list.add(c);

    GolfCourseCardList cards;
    cards.add(courseCard(moor, "White"));
    // This Ashby is a separate object, so the match goes by name, while the result holds the
    // course from the list. The card without a course adds nothing.
    cards.add(courseCard(course("Ashby"), "Red"));
    cards.add(courseCard(nullptr, "Orphan"));

    const auto found = list.getCoursesWithCards(cards);
    EXPECT_EQ(found->items(), (std::vector<GolfCoursePtr> { ashby, moor }));
}

TEST(GolfCourseList, DeleteCurrentAndSharingStorage)
{
    GolfCourseList list;
    const auto ashby = course("Ashby");
    const auto kent = course("Kent");
    list.add(ashby);
    list.add(kent);

    GolfCourseList shared(golf::shareStorage, list);
    EXPECT_EQ(shared.getStorage(), list.getStorage());
    EXPECT_EQ(shared.getCursor(), -1);

    // getItem makes index 1 current, which is Kent after sorting, and deleteCurrent then removes
    // it for both lists.
    ASSERT_TRUE(list.getItem(1));
    EXPECT_TRUE(list.deleteCurrent());
    EXPECT_EQ(shared.items(), (std::vector<GolfCoursePtr> { ashby }));

    shared.add(course("Moor"));
    EXPECT_EQ(list.size(), 2);

    list.setFirst();
    // setFirst leaves no course current, so nothing is deleted although two remain.
    EXPECT_FALSE(list.deleteCurrent());
}
