#pragma once

#include "golf/screens/courses/CourseCardFileDialog.h"

namespace golf {

// Removes a course card from the data file: exactly the card shown, by
// identity, without a question.
class CourseCardDelete final : public CourseCardFileDialog
{
    Q_OBJECT
public:
    CourseCardDelete(
        QWidget *frame, const QString &title, int x, int y, GolfFilePtr file, const GolfCourseCardPtr &card);

public slots:
    void Delete_actionPerformed();

protected:
    std::optional<ErrorMessage> commit(GolfCourseCard &copy, GolfFile &file) override;
};

} // namespace golf
