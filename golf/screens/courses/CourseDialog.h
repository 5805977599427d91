#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/StandardDialog.h"

#include <vector>

namespace golf {

class StandardButton;
class StandardCourse;
class StandardCourseCards;
class StandardCourseFacilities;
class StandardCourseListBoxPanel;
class StandardTabbedPane;

// What the course dialogs share: the course in the "Course Details",
// "Facilities" and "Score Cards" tabs, and for a dialog opened without a course the "Course
// Name" choice box that picks it. The panels work on copies; only the
// dialog's button writes into the file.
class CourseDialog : public StandardDialog
{
    Q_OBJECT
public:
    const GolfCoursePtr &getShownCourse() const { return course; }
    StandardCourse *getDetails() const { return details; }
    StandardCourseFacilities *getFacilities() const { return facilities; }
    StandardCourseCards *getCards() const { return cards; }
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
        DialogMode detailsMode;
        DialogMode facilitiesMode;
        DialogMode cardsMode;
        // None: no button of its own (the view).
        QString actionText;
        bool withChoice;
        bool printable;
    };
    CourseDialog(QWidget *frame, int x, int y, GolfFilePtr file, GolfCoursePtr course, const Form &form);

    // Reports a course's refusal in the message box and keeps the dialog open.
    void refuse(const ErrorMessage &error);
    virtual void action_actionPerformed() { }
    // The cards of the Score Cards tab, their default flags taken from the
    // rows.
    std::vector<GolfCourseCardPtr> tabCards() const;

    GolfCoursePtr course;
    GolfFilePtr file;

private:
    void showCourse(const GolfCourse &shown);
    // A Score Cards tab over copies of the file's cards of the course.
    void showCards(const GolfCoursePtr &shown);

    StandardTabbedPane *tabs;
    StandardCourse *details;
    StandardCourseFacilities *facilities;
    StandardCourseCards *cards = nullptr;
    DialogMode cardsMode;
    StandardCourseListBoxPanel *choice = nullptr;
    StandardButton *action = nullptr;
    StandardButton *cancel = nullptr;
};

} // namespace golf
