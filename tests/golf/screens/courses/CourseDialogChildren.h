#pragma once

#include "golf/screens/courses/CourseDialog.h"
#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/courses/StandardCourseCards.h"
#include "golf/screens/courses/StandardCourseFacilities.h"
#include "golf/ui/widgets/StandardTabbedPane.h"

// The course dialogs' children.
template <> struct golf::Children<golf::CourseDialog>
{
    static StandardCourse *details(CourseDialog &s) { return s.details; }
    static StandardCourseFacilities *facilities(CourseDialog &s) { return s.facilities; }
    static StandardCourseCards *cards(CourseDialog &s) { return s.cards; }
    static StandardTabbedPane *tabs(CourseDialog &s) { return s.tabs; }
    static StandardCourseListBoxPanel *choice(CourseDialog &s) { return s.getChooser(); }
};
