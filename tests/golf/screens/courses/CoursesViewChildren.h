#pragma once

#include "golf/screens/courses/CoursesView.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// CoursesView's child widgets, for its tests.
template <> struct Children<CoursesView>
{
    static StandardTable *getTable(const CoursesView &s) { return s.table; }
    static StandardButton *getViewCourse(const CoursesView &s) { return s.viewCourse; }
};

} // namespace golf
