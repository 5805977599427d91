/*
 * Shows the competitions as a read-only grid of ready-made strings. The model converts the list
 * once, when it is set, so later changes to the list appear only after setCompetitions is called
 * again. The widget fixes its size from the column widths in its constructor, and its owner can
 * lay out around that. Selection changes are passed on as a bare signal, after which the receiver
 * asks getSelectedRow for the row.
 */
#include "golf/competitions/CompetitionsViewTable.h"

#include "golf/competitions/CompetitionsViewTableRules.h"
#include "golf/print/lists/AllCompetitionsListPrintOut.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardTable.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>

namespace golf {

using ViewTableRules = CompetitionsViewTableRules;

namespace {

// Both branches are cast to int to share one type that a QVariant can carry. AlignCenter covers
// both directions, so centred and left-aligned cells alike sit in the middle vertically.
int viewTableAlignment(int column)
{
    return ViewTableRules::leftAligned(column) ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
}

} // namespace

void CompetitionsViewTable::MyTableModel::setPlayerList(GolfFilePtr file)
{
    currentFile = std::move(file);
}

void CompetitionsViewTable::MyTableModel::setCompetitions(std::shared_ptr<const GolfAllCompetitionsList> list)
{
    // The cells are swapped between the two reset calls so that attached views drop their old
    // indexes and selection and read the new row count. A null list empties the table.
    beginResetModel();
    cells = list ? AllCompetitionsListPrintOut::rows(*list) : QList<QStringList>();
    endResetModel();
}

int CompetitionsViewTable::MyTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : int(cells.size());
}

int CompetitionsViewTable::MyTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ViewTableRules::COLUMNS;
}

QVariant CompetitionsViewTable::MyTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(cells.size()))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        // value() gives an empty string when a row has fewer strings than columns, where at()
        // would be out of range.
        return cells.at(index.row()).value(index.column());
    case Qt::TextAlignmentRole:
        return viewTableAlignment(index.column());
    default:
        return QVariant();
    }
}

QVariant CompetitionsViewTable::MyTableModel::headerData(
    int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    // The section needs no range check here: outside the table the heading is "invalid" and the
    // alignment centred.
    switch (role) {
    case Qt::DisplayRole:
        return ViewTableRules::heading(section);
    case Qt::TextAlignmentRole:
        return viewTableAlignment(section);
    case Qt::FontRole:
        return cellFont();
    default:
        return QVariant();
    }
}

Qt::ItemFlags CompetitionsViewTable::MyTableModel::flags(const QModelIndex &index) const
{
    // Leaving out the editable flag is what keeps views from opening an editor on a cell.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool CompetitionsViewTable::MyTableModel::setValueAt(const QVariant &, int, int)
{
    return false;
}

QFont CompetitionsViewTable::cellFont()
{
    QFont font = StandardApplicationSkin::LABELFONT();
    font.setBold(true);
    // A pixel size replaces any point size the skin's font carries.
    font.setPixelSize(11);
    return font;
}

CompetitionsViewTable::CompetitionsViewTable(
    GolfFilePtr file, std::shared_ptr<const GolfAllCompetitionsList> list, QWidget *parent)
    : QWidget(parent)
    , currentFile(std::move(file))
    , competitionsList(std::move(list))
    , table(new StandardTable(this))
{
    tableModel.setPlayerList(currentFile);
    tableModel.setCompetitions(competitionsList);
    table->setModel(&tableModel);
    table->setRecordLook();
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setFont(cellFont());
    QHeaderView *header = table->horizontalHeader();
    header->setFont(cellFont());
    // Fixed sections stop the user from resizing columns, so the width summed below stays right.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsMovable(false);
    int columnsWidth = 0;
    for (int column = 0; column < ViewTableRules::COLUMNS; ++column) {
        table->setColumnWidth(column, ViewTableRules::columnWidth(column));
        columnsWidth += ViewTableRules::columnWidth(column);
    }
    const int frame = 2 * table->frameWidth();
    // The columns add up to 670, above the minimum of 500. With a scroll bar of 16 and a frame of
    // 1 on each side, the width is 670 + 16 + 2 = 688, so the vertical scroll bar covers no
    // column.
    const int width
        = std::max(VIEWWIDTH, columnsWidth + table->verticalScrollBar()->sizeHint().width()) + frame;
    table->setGeometry(0, 0, width, VIEWHEIGHT + header->sizeHint().height() + frame);
    // The owner reads this widget's size to place its button below, so it must match the table's.
    resize(table->size());

    // The selection model comes into being with setModel, so this connection has to follow it;
    // setting another model later would leave it on the old one.
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &CompetitionsViewTable::selectionChanged);
}

int CompetitionsViewTable::getSelectedRow() const
{
    // selectedRows lists only rows selected across all columns, and single selection mode allows
    // one at most.
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

} // namespace golf

#include "moc_CompetitionsViewTable.cpp"
