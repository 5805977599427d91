#pragma once

#include "golf/print/PrintableTable.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace golf {

class GolfPrint;

// The shape of a list print-out's table: its headings, column widths and
// alignments; the rows come from the list.
struct ListTable
{
    QString title;
    std::vector<PrintableTable::Heading> headings;
    std::vector<int> columnsWidth;
    std::vector<Qt::Alignment> alignment;

    // A portrait job named "Fairvale": the table over full pages, each page
    // titled after the list.
    std::unique_ptr<GolfPrint> printOut(const QList<QStringList> &rows) const;

    // The same table over the same width, its columns as wide as their
    // widest value or heading needs in the cells' face (a heading of one
    // line per column; a heading over several columns spans them again):
    // a column with no long value leaves its room to those that have one,
    // and a value still too long wraps in its cell.
    ListTable fittedTo(const QList<QStringList> &rows) const;

    // Widths of the columns that need `needs`: each its need and a share of
    // what is left of `total` in proportion to `shape`; where the needs pass
    // `total`, the widest columns give up room, one unit at a time, but none
    // below its `least`.
    static std::vector<int> fitWidths(const std::vector<int> &needs, const std::vector<int> &least,
        const std::vector<int> &shape, int total);
};

} // namespace golf
