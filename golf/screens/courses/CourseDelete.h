#pragma once

#include "golf/screens/courses/CourseDialog.h"

namespace golf {

// Deletes the given course, or the one chosen, with all its course cards.
class CourseDelete final : public CourseDialog
{
    Q_OBJECT
public:
    CourseDelete(QWidget *frame, const QString &title, int x, int y, GolfFilePtr file, GolfCoursePtr course);

protected:
    std::optional<ErrorMessage> commit(GolfCourse &copy, GolfFile &file) override;
};

} // namespace golf
