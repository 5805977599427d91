#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/screens/courses/CourseDialogTraits.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

#include <vector>

namespace golf {

class StandardCourse;
class StandardCourseCards;
class StandardCourseFacilities;
class StandardTabbedPane;

// What the course dialogs share: the course in the "Course Details",
// "Facilities" and "Score Cards" tabs, and for a dialog opened without a
// course the "Course Name" choice box that picks it (see RecordDialog). The
// panels work on copies; only the dialog's button writes into the file. The
// final subclass starts the dialog with startCourse.
class CourseDialog : public RecordDialog<CourseDialogTraits>
{
    Q_OBJECT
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
    // A new course is given as a blank: the panels' own blank is its copy.
    CourseDialog(QWidget *frame, int x, int y, GolfFilePtr file, GolfCoursePtr course, const Form &form);

    // Shows the first course and places the dialog; the last step of the
    // final class's constructor.
    template <class Self> void startCourse(Self &self)
    {
        start(self);
        if (!printable)
            setFixedSize(size());
    }

    // A course chosen in the box goes into the tabs.
    GolfCourse *display(const GolfCoursePtr &stored) override;
    StandardCourse *getDetails() const { return details; }
    StandardCourseFacilities *getFacilities() const { return facilities; }
    // The cards of the Score Cards tab, their default flags taken from the
    // rows.
    std::vector<GolfCourseCardPtr> tabCards() const;

private:
    friend struct platform::Children<CourseDialog>;

    // A Score Cards tab over copies of the file's cards of the course.
    void showCards(const GolfCoursePtr &shown);

    StandardTabbedPane *tabs;
    StandardCourse *details;
    StandardCourseFacilities *facilities;
    StandardCourseCards *cards = nullptr;
    // The course whose cards the tab shows.
    GolfCoursePtr cardsOf;
    DialogMode cardsMode;
    bool adding;
    bool printable;
};

} // namespace golf
