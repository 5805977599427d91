/*
 * Reduces a table's selection to one row number by scanning the selected cells for the smallest
 * row, whatever order Qt lists them in.
 */
#include "golf/screens/players/PlayerTables.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace golf {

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
