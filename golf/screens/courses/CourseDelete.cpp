#include "golf/screens/courses/CourseDelete.h"

#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/courses/StandardCourseCards.h"
#include "golf/screens/courses/StandardCourseFacilities.h"
#include "golf/shell/GolfFile.h"

namespace golf {

CourseDelete::CourseDelete(
    QWidget *frame, const QString &title, int x, int y, GolfFilePtr file, GolfCoursePtr course)
    : CourseDialog(frame, x, y, std::move(file), std::move(course),
        { title, QStringLiteral("CourseDelete"), DialogMode::Delete, DialogMode::Delete, DialogMode::Delete,
            QStringLiteral("Delete"), true, false })
{
}

void CourseDelete::action_actionPerformed()
{
    if (!course || !file)
        return;
    course->deleteCourse(*file->getCourseList(), *file->getCourseCardList());
    accept();
}

} // namespace golf
