#include "golf/screens/players/PlayerTables.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace golf {

void setPlayerTableLook(QTableView &table)
{
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette look = table.palette();
    look.setColor(QPalette::Highlight, Qt::black);
    look.setColor(QPalette::HighlightedText, QColor(255, 255, 200));
    table.setPalette(look);
    table.horizontalHeader()->setHighlightSections(false);
}

int lowestSelectedRow(const QTableView &table)
{
    const QItemSelectionModel *selection = table.selectionModel();
    if (!selection)
        return -1;
    int lowest = -1;
    for (const QModelIndex &index : selection->selectedIndexes()) {
        if (lowest < 0 || index.row() < lowest)
            lowest = index.row();
    }
    return lowest;
}

} // namespace golf
