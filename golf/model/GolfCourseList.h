#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/model/RecordList.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>

namespace golf {

class GolfCourseCardList;

class GolfCourseList;
using GolfCourseListPtr = std::shared_ptr<GolfCourseList>;

// The courses of a data file, kept in name order while order is 'C' (or 'P').
class GolfCourseList : public platform::objstream::Storable, public RecordList<GolfCourseList, GolfCourse>
{
public:
    static const platform::objstream::ClassForm &storedForm();

    // Empty, with an empty name, sorted, with a new empty current course.
    GolfCourseList();
    // For the reader, which sets every stored field next.
    explicit GolfCourseList(platform::objstream::FilledByStream);
    // Shares the given list's storage; cursor reset.
    GolfCourseList(ShareStorage, const GolfCourseList &list);

    // Removes the course at the cursor; the cursor stays where it is. False
    // when the cursor is on no record.
    bool deleteCurrent();

    // A course of the same name (case-sensitive) is listed.
    bool alreadyExists(const GolfCourse &course) const;
    // The first course of that name, else null.
    GolfCoursePtr getCourse(const QString &name) const;
    // A new list of this list's courses that have at least one card, by
    // course name, in the given list.
    GolfCourseListPtr getCoursesWithCards(const GolfCourseCardList &courseCardList) const;

    const QString &getName() const { return Name; }
    void setName(const QString &name) { Name = name; }
    char16_t getOrder() const { return order; }
    void setOrder(char16_t value) { order = value; }
    qint32 getItems() const { return Items; }
    // The record at the cursor (getCurrent).
    const GolfCoursePtr &getCurrentCourse() const { return CurrentCourse; }

private:
    friend RecordList<GolfCourseList, GolfCourse>;

    bool keepsSorted() const { return order == u'P' || order == u'C'; }

    // Stored, not maintained by the list operations.
    qint32 Items = 0;
    platform::JavaVectorPtr<GolfCoursePtr> CourseList;
    qint32 ItemCount = -1;
    GolfCoursePtr CurrentCourse;
    QString Name;
    char16_t order = u'C';

    static constexpr auto listField = &GolfCourseList::CourseList;
    static constexpr auto cursorField = &GolfCourseList::ItemCount;
    static constexpr auto currentField = &GolfCourseList::CurrentCourse;
};

} // namespace golf
