#pragma once

#include "golf/print/PrintTableLayout.h"

#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

namespace golf {

// A table of texts laid out over page-sized panels (644 x 930 units): the
// header cells repeated on every page, rows shaded alternately, each cell
// text behind one leading space, a value wider than its column wrapped in a
// taller row. The list print-outs and the competition
// tables add each panel as a page of their print job.
class PrintableTable
{
public:
    struct Heading
    {
        QString text;
        // Relative to the table's top-left corner; headings may span
        // columns and stand in two lines.
        QRect bounds;
        Qt::Alignment alignment = Qt::AlignHCenter;
    };

    // Rows shorter than the first leave their last cells empty; the first
    // row (or, without rows, the column widths) gives the column count.
    PrintableTable(std::vector<Heading> headings, std::vector<int> columnsWidth, QList<QStringList> entries,
        std::vector<Qt::Alignment> alignment, std::vector<int> pageHeight);

    // The page panels: at least one, the header alone when there are no rows.
    std::vector<std::unique_ptr<QWidget>> getPages() const;

    const PrintTableLayout &layout() const { return tableLayout; }

private:
    std::unique_ptr<QWidget> buildPage(const PrintTableLayout::Page &page) const;

    std::vector<Heading> headings;
    QList<QStringList> entries;
    std::vector<Qt::Alignment> alignment;
    PrintTableLayout tableLayout;
};

} // namespace golf
