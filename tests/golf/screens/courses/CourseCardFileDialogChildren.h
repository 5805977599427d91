#pragma once

#include "golf/screens/courses/CourseCardFileDialog.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// CourseCardFileDialog's child widgets, for its tests.
template <> struct Children<CourseCardFileDialog>
{
    static StandardCourseCard *getCardDetails(const CourseCardFileDialog &s) { return s.CardDetails; }
    static StandardCourseListBoxPanel *getCourseSelectionPanel(const CourseCardFileDialog &s)
    {
        return s.CourseSelectionPanel;
    }
};

} // namespace golf
