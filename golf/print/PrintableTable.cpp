/*
 * Turns rows of text into page panels filled with cell widgets. The constructor measures how far
 * the values wrap, passes the resulting row heights to PrintTableLayout and so fixes the
 * pagination once. getPages then builds widgets from that layout, looking up texts and alignments
 * by the row, column and heading indexes stored in it. Measuring and drawing must agree on the
 * room in a cell, or rows would come out too low for their lines.
 */
#include "golf/print/PrintableTable.h"

#include "golf/print/PrintStyle.h"
#include "golf/print/PrintTableCell.h"

#include <QFontMetrics>

#include <algorithm>

namespace golf {

namespace {

std::vector<QRect> boundsOf(const std::vector<PrintableTable::Heading> &headings)
{
    std::vector<QRect> bounds;
    for (const auto &h : headings)
        bounds.push_back(h.bounds);
    return bounds;
}

// The first row may be longer than the list of widths; the layout then cuts the count down to the
// widths given.
int columnCount(const QList<QStringList> &entries, const std::vector<int> &widths)
{
    return entries.isEmpty() ? int(widths.size()) : int(entries.first().size());
}

// What each row's cells take beyond one line: the most lines a value of the
// row wraps to in its column's room.
std::vector<int> extraHeights(const QList<QStringList> &entries, const std::vector<int> &widths)
{
    const QFont font = PrintStyle::labelFont();
    const QFontMetrics metrics(font);
    std::vector<int> extra;
    extra.reserve(std::size_t(entries.size()));
    for (const QStringList &row : entries) {
        int lines = 1;
        for (int c = 0; c < row.size() && std::size_t(c) < widths.size(); ++c) {
            // A row's cell is 2 units wider than its column.
            const int room = widths[std::size_t(c)] + 2 - PrintTableCell::widthFor(0);
            if (metrics.horizontalAdvance(row[c]) > room)
                lines = std::max(lines, int(PrintTableCell::wrapped(row[c], font, room).size()));
        }
        extra.push_back(PrintTableCell::extraHeight(font, lines));
    }
    return extra;
}

} // namespace

// tableLayout is built from the members headings and entries, so they must stay declared before
// it. columnsWidth is used three times within one call whose arguments have no fixed order of
// evaluation, so it is copied and not moved.
PrintableTable::PrintableTable(std::vector<Heading> headingCells, std::vector<int> columnsWidth,
    QList<QStringList> rows, std::vector<Qt::Alignment> columnAlignment, std::vector<int> pageHeight)
    : headings(std::move(headingCells))
    , entries(std::move(rows))
    , alignment(std::move(columnAlignment))
    , tableLayout(boundsOf(headings), columnsWidth, int(entries.size()), columnCount(entries, columnsWidth),
          std::move(pageHeight), extraHeights(entries, columnsWidth))
{
}

// Each call builds new panels, which belong to the caller.
std::vector<std::unique_ptr<QWidget>> PrintableTable::getPages() const
{
    std::vector<std::unique_ptr<QWidget>> pages;
    for (const auto &page : tableLayout.pages())
        pages.push_back(buildPage(page));
    return pages;
}

std::unique_ptr<QWidget> PrintableTable::buildPage(const PrintTableLayout::Page &page) const
{
    // The panel has no parent, and the cells below are its children, so deleting the panel deletes
    // them too.
    auto panel = std::make_unique<QWidget>();
    panel->setGeometry(0, 0, PrintTableLayout::PageWidth, PrintTableLayout::PageHeight);
    // Without this the palette's page colour would not be painted, as a plain child widget does
    // not fill its background by itself.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, PrintStyle::pageColour());
    panel->setPalette(palette);

    for (const auto &h : page.headings) {
        const Heading &heading = headings[std::size_t(h.index)];
        auto *label = new PrintTableCell(QLatin1Char(' ') + heading.text, heading.alignment, panel.get());
        label->setColours(PrintStyle::tableHeaderBackground(), PrintStyle::titleColour());
        label->setGeometry(h.bounds);
    }
    for (const auto &cell : page.cells) {
        const QStringList &row = entries[cell.row];
        // A row shorter than the first still gets its cell, with border and shading but no text.
        const QString text = cell.column < row.size() ? row[cell.column] : QString();
        const Qt::Alignment align = std::size_t(cell.column) < alignment.size()
            ? alignment[std::size_t(cell.column)]
            : Qt::AlignLeft;
        // The leading space is not drawn: shownLines drops it, and the cell's padding takes its
        // place.
        auto *label = new PrintTableCell(QLatin1Char(' ') + text, align, panel.get());
        // Changes the fill alone, so the cell keeps the line colour it was created with, unlike
        // the header cells above.
        label->setBackground(cell.shaded);
        label->setGeometry(cell.bounds);
    }
    return panel;
}

} // namespace golf
