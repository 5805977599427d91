#pragma once

#include "golf/model/Address.h"
#include "golf/shell/GolfFileFwd.h"

#include <QStringList>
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
    void setList(const QStringList &courses, const std::vector<AddressPtr> &addresses,
        const std::vector<qint32> &cards, const std::vector<bool> &selectable, GolfFilePtr currentFile);
    // Renderers and widths: 240 "Course", 260 "Address", 50 "Cards".
    void setColumnStyles();

    StandardTable *getTable() const { return table; }
    MyTableModel *getTableModel() const { return tableModel; }

private:
    MyTableModel *tableModel;
    StandardTable *table;
    QStringList courses;
    std::vector<AddressPtr> addresses;
    std::vector<qint32> cards;
    std::vector<bool> selectable;
};

} // namespace golf
