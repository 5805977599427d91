#pragma once

class QTableView;

namespace golf {

// The look the player screens' tables share: rows selected whole, the
// vertical scroll bar always shown and the horizontal one never, a selected
// row in light yellow on black.
void setPlayerTableLook(QTableView &table);
// The lowest selected row of a table; -1 for none.
int lowestSelectedRow(const QTableView &table);

} // namespace golf
