/*
 * Lets tests reach the score card and the two selection panels held by a CourseCardFileDialog, so
 * they can type and choose as a user does.
 */
#pragma once

#include "golf/screens/courses/CourseCardFileDialog.h"
#include "platform/Children.h"

// CourseCardFileDialog's child widgets, for its tests.
template <> struct platform::Children<golf::CourseCardFileDialog>
{
    static golf::StandardCourseCard *getCardDetails(const golf::CourseCardFileDialog &s)
    {
        return s.CardDetails;
    }
    static golf::StandardCourseListBoxPanel *getCourseSelectionPanel(const golf::CourseCardFileDialog &s)
    {
        return s.CourseSelectionPanel;
    }
    static golf::StandardCourseCardListBoxPanel *getCourseCardSelectionPanel(
        const golf::CourseCardFileDialog &s)
    {
        // This one comes from the dialog's own getter, not from a field.
        return s.getCourseCardSelectionPanel();
    }
};
