#pragma once

#include "golf/screens/courses/CourseDialog.h"

namespace golf {

// Shows a course read-only, with a Print button for it.
class CourseView final : public CourseDialog
{
    Q_OBJECT
public:
    CourseView(QWidget *frame, const QString &title, int x, int y, GolfFilePtr file, GolfCoursePtr course);
};

} // namespace golf
