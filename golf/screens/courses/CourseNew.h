#pragma once

#include "golf/screens/courses/CourseDialog.h"

namespace golf {

// A new course ("OK" adds it to the file).
class CourseNew final : public CourseDialog
{
    Q_OBJECT
public:
    CourseNew(QWidget *frame, const QString &title, int x, int y, GolfFilePtr file);

protected:
    std::optional<ErrorMessage> commit(GolfCourse &copy, GolfFile &file) override;
};

} // namespace golf
