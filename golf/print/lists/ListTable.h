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
};

} // namespace golf
