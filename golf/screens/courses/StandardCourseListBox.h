#pragma once

#include "golf/model/GolfCourseList.h"
#include "golf/ui/widgets/StandardComboBox.h"

namespace golf {

// The "Course Name" choice box: the course names of the list it holds.
class StandardCourseListBox : public StandardComboBox
{
    Q_OBJECT
public:
    explicit StandardCourseListBox(QWidget *parent = nullptr);

    // Keeps the list and shows its course names in list order.
    void setListBoxEntries(GolfCourseListPtr list);
    // The course at the selected position; none when nothing is selected.
    GolfCoursePtr getSelectedCourse() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GolfCourseListPtr CourseList;
};

} // namespace golf
