#pragma once

#include "golf/screens/courses/CourseDialog.h"

namespace golf {

// Amends the given course, or the one chosen in the box ("Amend").
class CourseAmend : public CourseDialog
{
    Q_OBJECT
public:
    CourseAmend(QWidget *frame, const QString &title, int x, int y, GolfCoursePtr course, GolfFilePtr file);

protected:
    void action_actionPerformed() override;
};

} // namespace golf
