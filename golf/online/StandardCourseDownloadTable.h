#pragma once

#include "golf/model/Address.h"
#include "golf/online/CourseSearchRow.h"
#include "golf/shell/GolfFileFwd.h"
#include "platform/Children.h"

#include <QWidget>

#include <vector>

namespace golf {

class MyTableModel;
class StandardTable;

// The hits of a course search: a table of "Course", "Address" and "Cards"
// with a vertical bar always shown, one row selectable at a time.
class StandardCourseDownloadTable : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 570;
    static constexpr int HEIGHT = 400;

    explicit StandardCourseDownloadTable(QWidget *parent = nullptr);

    // Shows these hits; the selection is cleared.
    void setList(const std::vector<CourseSearchRow> &rows, GolfFilePtr currentFile);
    // Renderers and widths: 240 "Course", 260 "Address", 50 "Cards".
    void setColumnStyles();

    StandardTable *getTable() const { return table; }

private:
    friend struct platform::Children<StandardCourseDownloadTable>;

    MyTableModel *tableModel;
    StandardTable *table;
};

} // namespace golf
