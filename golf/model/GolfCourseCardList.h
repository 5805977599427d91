#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/RecordList.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>

namespace golf {

class GolfCourseCardList;
using GolfCourseCardListPtr = std::shared_ptr<GolfCourseCardList>;

// The course cards of a data file, kept in course name then card name order
// while order is 'C' (or 'P').
class GolfCourseCardList : public platform::objstream::Storable,
                           public RecordList<GolfCourseCardList, GolfCourseCard>
{
public:
    static const platform::objstream::ClassForm &storedForm();

    // Empty, sorted, with a new empty current course card.
    GolfCourseCardList();
    // Shares the given list's storage; cursor reset.
    GolfCourseCardList(ShareStorage, const GolfCourseCardList &list);
    // A new list of the given list's cards whose course has the given
    // course's name / the given name, in the given list's order.
    GolfCourseCardList(const GolfCourseCardList &list, const GolfCourse &course);
    GolfCourseCardList(const QString &courseName, const GolfCourseCardList &list);

    // A new list with a clone of every card.
    GolfCourseCardListPtr clone() const;

    // Removes the card at the cursor; the cursor stays where it is. False
    // when the cursor is on no record.
    bool deleteCurrent();

    // A card of the same course name and card name (case-sensitive) is listed.
    bool alreadyExists(const GolfCourseCard &card) const;
    // The first card of the same course name and card name, else null.
    GolfCourseCardPtr getMatchingCard(const GolfCourseCard &card) const;
    // Removes every card whose course has that course's name.
    void removeAllCourseCards(const GolfCourse &course);

    char16_t getOrder() const { return order; }
    void setOrder(char16_t value) { order = value; }
    qint32 getItems() const { return Items; }
    // The record at the cursor (getCurrent).
    const GolfCourseCardPtr &getCurrentCourseCard() const { return CurrentCourseCard; }

private:
    friend RecordList<GolfCourseCardList, GolfCourseCard>;

    bool keepsSorted() const { return order == u'P' || order == u'C'; }

    // Stored, not maintained by the list operations.
    qint32 Items = 0;
    platform::JavaVectorPtr<GolfCourseCardPtr> CourseCardList;
    qint32 ItemCount = -1;
    GolfCourseCardPtr CurrentCourseCard;
    char16_t order = u'C';

    static constexpr auto listField = &GolfCourseCardList::CourseCardList;
    static constexpr auto cursorField = &GolfCourseCardList::ItemCount;
    static constexpr auto currentField = &GolfCourseCardList::CurrentCourseCard;
};

} // namespace golf
