#pragma once

class QTableView;

namespace golf {

// The lowest selected row of a table; -1 for none.
int lowestSelectedRow(const QTableView &table);

} // namespace golf
