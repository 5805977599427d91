/*
 * Specialises platform::Children so that tests reach the table and button a CoursesView holds, as
 * the very pointers it stores.
 */
#pragma once

#include "golf/screens/courses/CoursesView.h"
#include "platform/Children.h"

// CoursesView's child widgets, for its tests.
template <> struct platform::Children<golf::CoursesView>
{
    static golf::StandardTable *getTable(const golf::CoursesView &s) { return s.table; }
    static golf::StandardButton *getViewCourse(const golf::CoursesView &s) { return s.viewCourse; }
};
