#pragma once

#include "golf/online/CourseDownloadSearch.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// CourseDownloadSearch's child widgets, for its tests.
template <> struct Children<CourseDownloadSearch>
{
    static StandardComboBox *getCountry(const CourseDownloadSearch &s) { return s.country; }
    static StandardButton *getDownload(const CourseDownloadSearch &s) { return s.download; }
    static StandardSmallButton *getGo(const CourseDownloadSearch &s) { return s.go; }
    static StandardTextField *getSearch(const CourseDownloadSearch &s) { return s.search; }
    static StandardCourseDownloadTable *getTable(const CourseDownloadSearch &s) { return s.table; }
    static StandardButton *getWaitCancel(const CourseDownloadSearch &s) { return s.waitCancel; }
    static StandardLabel *getWaitLine(const CourseDownloadSearch &s) { return s.waitLine; }
};

} // namespace golf
