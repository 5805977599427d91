#pragma once

#include "golf/model/GolfCourseList.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/widgets/StandardComboBox.h"

namespace golf {

// The "Course Name" choice box over a course list.
class StandardCourseListBox : public StandardComboBox
{
    Q_OBJECT
public:
    explicit StandardCourseListBox(QWidget *parent = nullptr);

    // Keeps the list and shows its course names in list order.
    void setListBoxEntries(GolfCourseListPtr courses);
    // The course at the chosen position; none when nothing is chosen.
    GolfCoursePtr getSelectedCourse() const;

private:
    GolfCourseListPtr CourseList;
};

// The framed "Course Name" label and choice box, 263 x 40.
class StandardCourseListBoxPanel : public StandardFramePanel
{
    Q_OBJECT
public:
    explicit StandardCourseListBoxPanel(QWidget *parent = nullptr);

    StandardCourseListBox *getNameBox() const { return NameBox; }

private:
    StandardCourseListBox *NameBox;
};

} // namespace golf
