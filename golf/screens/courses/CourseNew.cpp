/*
 * Runs the shared course dialog on a blank course and adds the result to the file on OK. commit
 * brings the facilities into the details panel's course, has the course checked and added, and
 * only then stores the cards, so a refused course leaves no cards in the file.
 */
#include "golf/screens/courses/CourseNew.h"

#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/courses/StandardCourseCards.h"
#include "golf/screens/courses/StandardCourseFacilities.h"
#include "golf/shell/GolfFile.h"

namespace golf {

CourseNew::CourseNew(QWidget *frame, const QString &title, int x, int y, GolfFilePtr file)
    : CourseDialog(frame, x, y, std::move(file), std::make_shared<GolfCourse>(),
        { .title = title,
            .helpID = QStringLiteral("CourseCreate"),
            .detailsMode = DialogMode::Add,
            .facilitiesMode = DialogMode::Add,
            .cardsMode = DialogMode::Add,
            .actionText = QStringLiteral("OK"),
            .withChoice = false,
            .printable = false })
{
    startCourse(*this);
}

std::optional<ErrorMessage> CourseNew::commit(GolfCourse &copy, GolfFile &file)
{
    // The copy is the details panel's own course, which joins the file.
    const GolfCoursePtr added = getDetails()->getCourse();
    Q_ASSERT(added.get() == &copy);
    // Comes before the validity check, so that the course is checked and added with its
    // facilities.
    getFacilities()->addDetailsToCourse(copy);
    // addCourse is not tried on an invalid course; either failure returns the error kept by the
    // course itself.
    if (!copy.isValid() || !copy.addCourse(*file.getCourseList()))
        return copy.getError();
    for (const GolfCourseCardPtr &card : tabCards()) {
        // Each card is tied to the very object that joined the file before it enters the file's
        // card list.
        card->setCourse(added);
        file.getCourseCardList()->add(card);
    }
    return std::nullopt;
}

} // namespace golf

#include "moc_CourseNew.cpp"
