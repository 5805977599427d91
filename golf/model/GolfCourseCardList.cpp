/*
 * Builds, filters, copies and searches lists of course cards, with the cursor handling and sorting
 * left to RecordList. Cards are matched by course name and card name, not by object. Lists made by
 * filtering have their own vector but share the cards, while clone copies the cards as well.
 */
#include "golf/model/GolfCourseCardList.h"

#include "platform/objstream/ClassForm.h"

#include <algorithm>

namespace golf {

namespace {

// A card without a course belongs to no course name.
bool hasCourseName(const GolfCourseCard &card, const QString &courseName)
{
    return card.getCourse() && card.getCourse()->getName() == courseName;
}

// Two cards without a course match when their card names do, as both course names come out empty.
// hasCourseName differs: it never matches a card without a course.
bool sameCourseAndName(const GolfCourseCard &a, const GolfCourseCard &b)
{
    const QString courseA = a.getCourse() ? a.getCourse()->getName() : QString();
    const QString courseB = b.getCourse() ? b.getCourse()->getName() : QString();
    return courseA == courseB && a.getName() == b.getName();
}

} // namespace

GolfCourseCardList::GolfCourseCardList()
    : CourseCardList(std::make_shared<platform::JavaVector<GolfCourseCardPtr>>())
    , CurrentCourseCard(std::make_shared<GolfCourseCard>())
{
}

// Both lists use one vector, so a card added or removed through one is seen by the other. The
// cursor fields are the list's own, and the current card starts as null.
GolfCourseCardList::GolfCourseCardList(ShareStorage, const GolfCourseCardList &list)
    : CourseCardList(list.CourseCardList)
{
}

GolfCourseCardList::GolfCourseCardList(const GolfCourseCardList &list, const GolfCourse &course)
    : GolfCourseCardList(course.getName(), list)
{
}

GolfCourseCardList::GolfCourseCardList(const QString &courseName, const GolfCourseCardList &list)
    : GolfCourseCardList()
{
    // The delegated constructor made a new vector, so the source list is not changed. The cards
    // themselves are shared: editing one shows in both lists.
    for (const GolfCourseCardPtr &card : list.items()) {
        if (hasCourseName(*card, courseName))
            append(card);
    }
}

GolfCourseCardListPtr GolfCourseCardList::clone() const
{
    auto copy = std::make_shared<GolfCourseCardList>();
    copy->Items = Items;
    copy->order = order;
    // Each cloned card has its own holes but still points to the original course object. The
    // cursor and current card are not copied.
    for (const GolfCourseCardPtr &card : items())
        copy->append(card->clone());
    return copy;
}

bool GolfCourseCardList::deleteCurrent()
{
    // The next card moves to the cursor's place, so a walk that deletes has to step back, as
    // GolfCourse::deleteCourse does.
    return removeAtCursor();
}

bool GolfCourseCardList::alreadyExists(const GolfCourseCard &card) const
{
    return bool(getMatchingCard(card));
}

GolfCourseCardPtr GolfCourseCardList::getMatchingCard(const GolfCourseCard &card) const
{
    const auto it = std::find_if(items().begin(), items().end(),
        [&](const GolfCourseCardPtr &c) { return sameCourseAndName(*c, card); });
    return it == items().end() ? nullptr : *it;
}

void GolfCourseCardList::removeAllCourseCards(const GolfCourse &course)
{
    // Going backwards keeps the untested indexes valid: with matches at 1 and 2, removing 2 leaves
    // 1 in place, while a forward loop would skip the second match. The vector is changed
    // directly, so the cursor and current card are not updated.
    for (int i = size() - 1; i >= 0; --i) {
        if (hasCourseName(*CourseCardList->at(i), course.getName()))
            CourseCardList->removeAt(i);
    }
}

namespace {

// Every walk of the list reads each course card.
QString listProblem(const GolfCourseCardList &list)
{
    return missingRecord(
        list.getStorage(), QStringLiteral("a course card list"), QStringLiteral("course card"));
}

} // namespace

const platform::objstream::ClassForm &GolfCourseCardList::storedForm()
{
    using platform::objstream::ClassForm;
    // The cursor and current card are stored together with the cards and the sort order, so
    // renaming or dropping an entry changes the stored form.
    static const auto form
        = ClassForm::build<GolfCourseCardList>(QStringLiteral("golf.GolfCourseCardList"), 700)
              .int32(QStringLiteral("Items"), &GolfCourseCardList::Items)
              .vector(QStringLiteral("CourseCardList"), &GolfCourseCardList::CourseCardList)
              .int32(QStringLiteral("ItemCount"), &GolfCourseCardList::ItemCount)
              .record(QStringLiteral("CurrentCourseCard"), &GolfCourseCardList::CurrentCourseCard)
              .char16(QStringLiteral("order"), &GolfCourseCardList::order)
              .check(&listProblem);
    return form;
}

} // namespace golf
