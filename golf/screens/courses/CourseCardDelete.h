#pragma once

#include "golf/screens/courses/CourseCardFileDialog.h"

namespace golf {

// Removes a course card from the data file: exactly the card shown, by
// identity, without a question.
class CourseCardDelete : public CourseCardFileDialog
{
    Q_OBJECT
public:
    CourseCardDelete(QWidget *frame, const QString &title, int x, int y, GolfCourseListPtr courseList,
        GolfCourseCardListPtr courseCardList, const GolfCourseCardPtr &card);

    StandardButton *getDeleteButton() const { return Delete; }

public slots:
    void Delete_actionPerformed();

private:
    StandardButton *Delete;
};

} // namespace golf
