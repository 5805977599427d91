/*
 * Lists the file's courses in a table and opens the selected one in a CourseView. The model stores
 * no rows: it reads the file's course list on each call and leaves cell values, headings and
 * widths to the column rules. Selecting a row enables the button, and a click looks the course up
 * in the same list, so a table row number must equal the course's index there.
 */
#include "golf/screens/courses/CoursesView.h"

#include "golf/model/GolfCourseList.h"
#include "golf/screens/courses/CourseView.h"
#include "golf/screens/courses/CoursesViewTableRules.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardTable.h"

#include <QHeaderView>

namespace golf {

using TableRules = CoursesViewTableRules;

CoursesViewTableModel::CoursesViewTableModel(GolfFilePtr currentFile, QObject *parent)
    : QAbstractTableModel(parent)
    , file(std::move(currentFile))
{
}

int CoursesViewTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent asks for the children of a cell, which a flat table does not have. Without a
    // file the table is empty.
    return parent.isValid() || !file ? 0 : file->getCourseList()->size();
}

int CoursesViewTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : TableRules::COLUMNS;
}

QVariant CoursesViewTableModel::data(const QModelIndex &index, int role) const
{
    // rowCount() is 0 when there is no file, so this test also covers the use of file below.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return TableRules::value(*file->getCourseList()->items()[std::size_t(index.row())], index.column());
}

QVariant CoursesViewTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the column headings have texts; the vertical header gets none.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return TableRules::header(section);
}

// The file is copied into the base class, not moved, because the model needs it again in the body.
CoursesView::CoursesView(QWidget *frame, const QString &title, int x, int y, GolfFilePtr file)
    : StandardDialog(frame, title, Modality::Modal, file, PrintObject(), QStringLiteral("CourseView"))
    , table(new StandardTable(this))
    , viewCourse(new StandardButton(QStringLiteral("View Course"), this))
{
    // The model belongs to the table and is set first: setModel gives the view a new selection
    // model, and the connection below must be made to that one.
    table->setModel(new CoursesViewTableModel(file, table));
    table->setRecordLook();
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int column = 0; column < TableRules::COLUMNS; ++column)
        table->setColumnWidth(column, TableRules::width(column));
    table->setGeometry(0, 0, 540, 400);
    viewCourse->setBounds(217, 410, 106, StandardButton::HEIGHT);
    // Set by hand because selectionChanged reports changes only, and nothing is selected yet.
    viewCourse->setEnabled(false);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this] { viewCourse->setEnabled(table->selectionModel()->hasSelection()); });
    connect(viewCourse, &QPushButton::clicked, this, &CoursesView::viewCourse_actionPerformed);
}

void CoursesView::viewCourse_actionPerformed()
{
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    const GolfFilePtr &file = getCurrentFile();
    // The row is about to index the list, so a click without a selection or file, or with a row
    // past the list's end, does nothing.
    if (rows.isEmpty() || !file || rows.first().row() >= file->getCourseList()->size())
        return;
    CourseView view(this, QStringLiteral("Course Details"), x(), y(), file,
        file->getCourseList()->items()[std::size_t(rows.first().row())]);
    // exec() returns when the dialog is closed, so the view can live on the stack.
    view.exec();
}

} // namespace golf

#include "moc_CoursesView.cpp"
