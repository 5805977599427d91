/*
 * Hands the dialog tests plain pointers to a course dialog's inner panels, read from its members
 * or through getChooser(). Ownership does not move to the caller, and a pointer can be null, as
 * the chooser is for a dialog opened on a given course.
 */
#pragma once

#include "golf/screens/courses/CourseDialog.h"
#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/courses/StandardCourseCards.h"
#include "golf/screens/courses/StandardCourseFacilities.h"
#include "golf/ui/widgets/StandardTabbedPane.h"

// The course dialogs' children.
template <> struct platform::Children<golf::CourseDialog>
{
    static golf::StandardCourse *details(golf::CourseDialog &s) { return s.details; }
    static golf::StandardCourseFacilities *facilities(golf::CourseDialog &s) { return s.facilities; }
    static golf::StandardCourseCards *cards(golf::CourseDialog &s) { return s.cards; }
    static golf::StandardTabbedPane *tabs(golf::CourseDialog &s) { return s.tabs; }
    static golf::StandardCourseListBoxPanel *choice(golf::CourseDialog &s) { return s.getChooser(); }
};
