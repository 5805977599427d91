#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardCourse;
class StandardCourseFacilities;
class StandardCourseListBoxPanel;
class StandardTabbedPane;

// What the course dialogs share: the course in the "Course Details" and
// "Facilities" tabs, and for a dialog opened without a course the "Course
// Name" choice box that picks it. The panels work on copies; only the
// dialog's button writes into the file.
class CourseDialog : public StandardDialog
{
    Q_OBJECT
public:
    const GolfCoursePtr &getShownCourse() const { return course; }
    StandardCourse *getDetails() const { return details; }
    StandardCourseFacilities *getFacilities() const { return facilities; }
    StandardTabbedPane *getTabs() const { return tabs; }
    StandardCourseListBoxPanel *getChoice() const { return choice; }
    StandardButton *getActionButton() const { return action; }
    StandardButton *getCancelButton() const { return cancel; }

public slots:
    void Cancel_actionPerformed();
    // A course chosen in the box goes into both tabs.
    void CourseName_actionPerformed(const QString &command);

protected:
    struct Form
    {
        QString title;
        QString helpID;
        int detailsMode;
        int facilitiesMode;
        // None: no button of its own (the view).
        QString actionText;
        bool withChoice;
        bool printable;
    };
    CourseDialog(QWidget *frame, int x, int y, GolfFilePtr file, GolfCoursePtr course, const Form &form);

    // Reports a course's refusal in the message box and keeps the dialog open.
    void refuse(const ErrorMessage &error);
    virtual void action_actionPerformed() { }

    GolfCoursePtr course;
    GolfFilePtr file;

private:
    void showCourse(const GolfCourse &shown);

    StandardTabbedPane *tabs;
    StandardCourse *details;
    StandardCourseFacilities *facilities;
    StandardCourseListBoxPanel *choice = nullptr;
    StandardButton *action = nullptr;
    StandardButton *cancel = nullptr;
};

} // namespace golf
