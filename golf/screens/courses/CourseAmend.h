#pragma once

#include "golf/screens/courses/CourseDialog.h"

namespace golf {

// Amends the given course, or the one chosen in the box ("Amend").
class CourseAmend final : public CourseDialog
{
    Q_OBJECT
public:
    CourseAmend(QWidget *frame, const QString &title, int x, int y, GolfCoursePtr course, GolfFilePtr file);

protected:
    std::optional<ErrorMessage> commit(GolfCourse &copy, GolfFile &file) override;
};

} // namespace golf
