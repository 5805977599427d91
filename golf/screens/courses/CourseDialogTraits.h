#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseList.h"
#include "golf/screens/courses/StandardCourseListBox.h"
#include "golf/screens/courses/StandardCourseListBoxPanel.h"
#include "golf/shell/GolfFile.h"

namespace golf {

// The record kind of the dialogs over one course (see RecordDialog).
struct CourseDialogTraits
{
    using Record = GolfCourse;
    using Ptr = GolfCoursePtr;
    using Chooser = StandardCourseListBoxPanel;

    static StandardComboBox *box(Chooser &chooser) { return chooser.getNameBox(); }
    static const GolfCourseListPtr &list(const GolfFile &file) { return file.getCourseList(); }
    // Nothing is chosen at first: the dialog waits for the user's choice.
    static void offer(Chooser &chooser, const GolfFile &file)
    {
        chooser.getNameBox()->setListBoxEntries(file.getCourseList());
        chooser.getNameBox()->setCurrentIndex(-1);
    }
    static Ptr chosen(Chooser &chooser) { return chooser.getNameBox()->getSelectedCourse(); }
};

} // namespace golf
