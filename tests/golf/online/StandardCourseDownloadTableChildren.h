/*
 * Gives tests the table's model, so rows can be read from it directly instead of through the view.
 */
#pragma once

#include "golf/online/StandardCourseDownloadTable.h"
#include "platform/Children.h"

// StandardCourseDownloadTable's child widgets, for its tests.
template <> struct platform::Children<golf::StandardCourseDownloadTable>
{
    static golf::MyTableModel *getTableModel(const golf::StandardCourseDownloadTable &s)
    {
        return s.tableModel;
    }
};
