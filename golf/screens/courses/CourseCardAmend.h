#pragma once

#include "golf/screens/courses/CourseCardFileDialog.h"

namespace golf {

// Amends a course card of the data file in place: the file's card takes over
// the panel's copy when its rules accept it.
class CourseCardAmend final : public CourseCardFileDialog
{
    Q_OBJECT
public:
    CourseCardAmend(
        QWidget *frame, const QString &title, int x, int y, GolfFilePtr file, const GolfCourseCardPtr &card);

public slots:
    void AmendCourseCard_actionPerformed();

protected:
    std::optional<ErrorMessage> commit(GolfCourseCard &copy, GolfFile &file) override;
};

} // namespace golf
