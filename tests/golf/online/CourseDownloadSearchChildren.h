/*
 * Hands tests the widgets of a CourseDownloadSearch, so they can type, select and click in it as a
 * user would.
 */
#pragma once

#include "golf/online/CourseDownloadSearch.h"
#include "platform/Children.h"

// CourseDownloadSearch's child widgets, for its tests.
template <> struct platform::Children<golf::CourseDownloadSearch>
{
    // Like its neighbours it takes a const dialog yet returns a pointer to a widget that is not
    // const, so the caller can still operate it.
    static golf::StandardComboBox *getCountry(const golf::CourseDownloadSearch &s) { return s.country; }
    static golf::StandardButton *getDownload(const golf::CourseDownloadSearch &s) { return s.download; }
    static golf::StandardSmallButton *getGo(const golf::CourseDownloadSearch &s) { return s.go; }
    static golf::StandardTextField *getSearch(const golf::CourseDownloadSearch &s) { return s.search; }
    static golf::StandardCourseDownloadTable *getTable(const golf::CourseDownloadSearch &s)
    {
        return s.table;
    }
    static golf::StandardButton *getWaitCancel(const golf::CourseDownloadSearch &s) { return s.waitCancel; }
    static golf::StandardLabel *getWaitLine(const golf::CourseDownloadSearch &s) { return s.waitLine; }
};
