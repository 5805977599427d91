/*
 * Looks up courses by name in one vector of shared course pointers and describes that vector, with
 * the cursor and list settings, for storage. Cursor moves and removal are left to the RecordList
 * base, which reaches the fields through the member pointers in the header.
 */
#include "golf/model/GolfCourseList.h"

#include "golf/model/GolfCourseCardList.h"
#include "platform/objstream/ClassForm.h"

#include <algorithm>

namespace golf {

GolfCourseList::GolfCourseList()
    : CourseList(std::make_shared<platform::JavaVector<GolfCoursePtr>>())
    , CurrentCourse(std::make_shared<GolfCourse>())
    , Name(QStringLiteral(""))
{
}

// CourseList and CurrentCourse are null pointers after this, so the list can't be searched until
// the reader has filled it.
GolfCourseList::GolfCourseList(platform::objstream::FilledByStream)
{
}

// Copies the pointer to the vector, so both lists hold the same vector of courses. CurrentCourse
// stays null here, unlike in the default constructor, and order is 'C' whatever the given list
// uses.
GolfCourseList::GolfCourseList(ShareStorage, const GolfCourseList &list)
    : CourseList(list.CourseList)
    , Name(QStringLiteral(""))
{
}

bool GolfCourseList::deleteCurrent()
{
    return removeAtCursor();
}

bool GolfCourseList::alreadyExists(const GolfCourse &course) const
{
    return bool(getCourse(course.getName()));
}

GolfCoursePtr GolfCourseList::getCourse(const QString &name) const
{
    // A plain scan from the front, which doesn't rely on name order and so works for any value of
    // order. It reads through each pointer, so an entry must not be null.
    const auto it = std::find_if(
        items().begin(), items().end(), [&](const GolfCoursePtr &c) { return c->getName() == name; });
    return it == items().end() ? nullptr : *it;
}

GolfCourseListPtr GolfCourseList::getCoursesWithCards(const GolfCourseCardList &courseCardList) const
{
    auto found = std::make_shared<GolfCourseList>();
    for (const GolfCoursePtr &course : items()) {
        const bool hasCard = std::any_of(
            courseCardList.items().begin(), courseCardList.items().end(), [&](const GolfCourseCardPtr &card) {
                // Cards without a course are passed over. Names are compared, not pointers, so a
                // card that holds its own copy of the course still counts.
                return card->getCourse() && card->getCourse()->getName() == course->getName();
            });
        // The result shares the course objects with this list: editing one edits both.
        if (hasCard)
            found->add(course);
    }
    return found;
}

namespace {

// Every walk of the list reads each course.
QString listProblem(const GolfCourseList &list)
{
    return missingRecord(list.getStorage(), QStringLiteral("a course list"), QStringLiteral("course"));
}

} // namespace

const platform::objstream::ClassForm &GolfCourseList::storedForm()
{
    using platform::objstream::ClassForm;
    static const auto form = ClassForm::build<GolfCourseList>(QStringLiteral("golf.GolfCourseList"), 800)
                                 .int32(QStringLiteral("Items"), &GolfCourseList::Items)
                                 .vector(QStringLiteral("CourseList"), &GolfCourseList::CourseList)
                                 .int32(QStringLiteral("ItemCount"), &GolfCourseList::ItemCount)
                                 .record(QStringLiteral("CurrentCourse"), &GolfCourseList::CurrentCourse)
                                 .text(QStringLiteral("Name"), &GolfCourseList::Name)
                                 .char16(QStringLiteral("order"), &GolfCourseList::order)
                                 .check(&listProblem);
    return form;
}

} // namespace golf
