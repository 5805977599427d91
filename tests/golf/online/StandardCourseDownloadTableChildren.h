#pragma once

#include "golf/online/StandardCourseDownloadTable.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardCourseDownloadTable's child widgets, for its tests.
template <> struct Children<StandardCourseDownloadTable>
{
    static MyTableModel *getTableModel(const StandardCourseDownloadTable &s) { return s.tableModel; }
};

} // namespace golf
