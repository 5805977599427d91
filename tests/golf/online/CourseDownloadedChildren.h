/*
 * Returns the object's own child pointers, non-const even from a const CourseDownloaded, so a test
 * can drive the widgets themselves.
 */
#pragma once

#include "golf/online/CourseDownloaded.h"
#include "platform/Children.h"

// CourseDownloaded's child widgets, for its tests.
template <> struct platform::Children<golf::CourseDownloaded>
{
    static golf::StandardCourseCards *getCardDetails(const golf::CourseDownloaded &s)
    {
        return s.CardDetails;
    }
    static golf::StandardTabbedPane *getMainPane(const golf::CourseDownloaded &s) { return s.mainPane; }
};
