/*
 * Wraps a table view, its model and its cell painter in one widget for course search hits. The
 * constructor sets the view up once, and setList() then swaps the rows and reapplies the column
 * widths.
 */
#include "golf/online/StandardCourseDownloadTable.h"

#include "golf/online/MyTableCellRenderer.h"
#include "golf/online/MyTableModel.h"
#include "golf/ui/widgets/StandardTable.h"

#include <QHeaderView>

namespace golf {

StandardCourseDownloadTable::StandardCourseDownloadTable(QWidget *parent)
    : QWidget(parent)
    , tableModel(new MyTableModel(this))
    , table(new StandardTable(tableModel, this))
{
    table->setGeometry(0, 0, WIDTH, HEIGHT);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setSectionsMovable(false);
    table->setItemDelegate(new MyTableCellRenderer(table));
    resize(WIDTH, HEIGHT);
    setColumnStyles();
}

void StandardCourseDownloadTable::setList(const std::vector<CourseSearchRow> &rows, GolfFilePtr currentFile)
{
    // The selection goes first, while its indexes still belong to the rows on show.
    table->clearSelection();
    tableModel->setList(rows, std::move(currentFile));
    setColumnStyles();
}

void StandardCourseDownloadTable::setColumnStyles()
{
    QHeaderView *header = table->horizontalHeader();
    // Fixed stops the user from dragging the widths, yet resizeSection() still works. 240 + 260 +
    // 50 makes 550 of the 570 pixels, leaving 20 for the vertical bar.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->resizeSection(0, 240);
    header->resizeSection(1, 260);
    for (int column = 2; column < tableModel->columnCount(); ++column)
        header->resizeSection(column, 50);
}

} // namespace golf

#include "moc_StandardCourseDownloadTable.cpp"
