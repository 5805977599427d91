#pragma once

#include "golf/model/GolfCourseList.h"
#include "golf/screens/courses/NamedRecordListBox.h"

namespace golf {

// The "Course Name" choice box: the course names of the list it holds.
class StandardCourseListBox : public NamedRecordListBox<GolfCourseList>
{
    Q_OBJECT
public:
    explicit StandardCourseListBox(QWidget *parent = nullptr);

    // The course at the selected position; none when nothing is selected.
    GolfCoursePtr getSelectedCourse() const { return selectedRecord(); }
};

} // namespace golf
