#include "golf/screens/courses/CourseAmend.h"

#include "golf/model/GolfCourseList.h"
#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/courses/StandardCourseFacilities.h"

namespace golf {

CourseAmend::CourseAmend(
    QWidget *frame, const QString &title, int x, int y, GolfCoursePtr course, GolfFilePtr file)
    : CourseDialog(frame, x, y, std::move(file), std::move(course),
        { title, QStringLiteral("CourseAmend"), StandardCourse::AMEND, StandardCourseFacilities::AMEND,
            QStringLiteral("Amend"), true, false })
{
}

void CourseAmend::action_actionPerformed()
{
    // Opened from the menu with no course chosen yet: nothing to amend.
    if (!course || !file)
        return;
    const GolfCoursePtr edited = getDetails()->getCourse();
    getFacilities()->addDetailsToCourse(*edited);
    if (!course->amend(*edited, *file->getCourseList()))
        return refuse(course->getError());
    accept();
}

} // namespace golf
