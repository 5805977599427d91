#pragma once

#include "golf/screens/courses/CourseCardDialog.h"
#include "golf/screens/courses/StandardCourseCard.h"

template <> struct golf::Children<golf::CourseCardDialog>
{
    static StandardCourseCard *cardDetails(CourseCardDialog &s) { return s.cardDetails; }
};
