#pragma once

#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/screens/courses/StandardCourseCardListBox.h"
#include "golf/screens/courses/StandardCourseCardListBoxPanel.h"
#include "golf/shell/GolfFile.h"

#include <memory>

namespace golf {

// The record kind of the dialogs over one of the file's course cards (see
// RecordDialog). The chooser is the "Course Card Name" box; the dialog's
// "Course Name" box refills it with the chosen course's cards.
struct CourseCardFileDialogTraits
{
    using Record = GolfCourseCard;
    using Ptr = GolfCourseCardPtr;
    using Chooser = StandardCourseCardListBoxPanel;

    static StandardComboBox *box(Chooser &chooser) { return chooser.getNameBox(); }
    static const GolfCourseCardListPtr &list(const GolfFile &file) { return file.getCourseCardList(); }
    // The cards of the first course that has cards, which the "Course Name"
    // box starts on.
    static void offer(Chooser &chooser, const GolfFile &file)
    {
        const GolfCourseListPtr courses
            = file.getCourseList()->getCoursesWithCards(*file.getCourseCardList());
        if (courses->size() == 0) {
            chooser.getNameBox()->setListBoxEntries(nullptr);
            return;
        }
        chooser.getNameBox()->setListBoxEntries(std::make_shared<GolfCourseCardList>(
            courses->items().front()->getName(), *file.getCourseCardList()));
    }
    static Ptr chosen(Chooser &chooser) { return chooser.getNameBox()->getSelectedCourseCard(); }
};

} // namespace golf
