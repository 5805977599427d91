#pragma once

#include "golf/online/CourseDownloaded.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// CourseDownloaded's child widgets, for its tests.
template <> struct Children<CourseDownloaded>
{
    static StandardCourseCards *getCardDetails(const CourseDownloaded &s) { return s.CardDetails; }
    static StandardTabbedPane *getMainPane(const CourseDownloaded &s) { return s.mainPane; }
};

} // namespace golf
