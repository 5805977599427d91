#pragma once

#include "golf/screens/courses/CourseCardFileDialog.h"

namespace golf {

// Amends a course card of the data file in place: the file's card takes over
// the panel's copy when its rules accept it.
class CourseCardAmend : public CourseCardFileDialog
{
    Q_OBJECT
public:
    CourseCardAmend(QWidget *frame, const QString &title, int x, int y, GolfCourseListPtr courseList,
        GolfCourseCardListPtr courseCardList, const GolfCourseCardPtr &card);

    StandardButton *getAmendButton() const { return AmendCourseCard; }

public slots:
    void AmendCourseCard_actionPerformed();

private:
    StandardButton *AmendCourseCard;
};

} // namespace golf
