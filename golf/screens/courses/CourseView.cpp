/*
 * Sets up the shared course dialog for viewing: the empty action text leaves out the action and
 * cancel buttons, and printable asks the base class for its printing.
 */
#include "golf/screens/courses/CourseView.h"

#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/courses/StandardCourseCards.h"
#include "golf/screens/courses/StandardCourseFacilities.h"

namespace golf {

CourseView::CourseView(
    QWidget *frame, const QString &title, int x, int y, GolfFilePtr file, GolfCoursePtr course)
    : CourseDialog(frame, x, y, std::move(file), std::move(course),
        { .title = title,
            .helpID = QStringLiteral("CourseView"),
            .detailsMode = DialogMode::View,
            .facilitiesMode = DialogMode::Delete,
            .cardsMode = DialogMode::View,
            .actionText = QString(),
            .withChoice = false,
            .printable = true })
{
    // Must come last, once the tabs exist. As the dialog is printable, startCourse does not fix
    // its size.
    startCourse(*this);
}

} // namespace golf

#include "moc_CourseView.cpp"
