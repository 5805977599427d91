/*
 * Hands tests the card panel that a CourseCardDialog holds in its cardDetails member.
 */
#pragma once

#include "golf/screens/courses/CourseCardDialog.h"
#include "golf/screens/courses/StandardCourseCard.h"

template <> struct platform::Children<golf::CourseCardDialog>
{
    static golf::StandardCourseCard *cardDetails(golf::CourseCardDialog &s) { return s.cardDetails; }
};
