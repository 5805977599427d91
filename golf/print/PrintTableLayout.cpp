/*
 * Works out which rows fall on which page and where each cell stands, without creating a widget.
 * The constructor does all the work: it settles the limits and the table width, then runs layOut,
 * which fills the list of pages the accessors read. The table ends at the foot of the page panel,
 * so a smaller available height moves its top down.
 */
#include "golf/print/PrintTableLayout.h"

#include <algorithm>

namespace golf {

PrintTableLayout::PrintTableLayout(std::vector<QRect> headingBounds, std::vector<int> columnsWidth,
    int rowCount, int columnCount, std::vector<int> pageHeight, std::vector<int> rowExtra)
    : headings(std::move(headingBounds))
    , widths(std::move(columnsWidth))
    , rows(std::max(rowCount, 0))
    , columns(std::clamp(columnCount, 0, int(widths.size())))
    , heights(std::move(pageHeight))
    , extra(std::move(rowExtra))
{
    // availableHeight takes the last entry for pages beyond the list, so there must be at least
    // one.
    if (heights.empty())
        heights.push_back(PageHeight);
    // The sum has to be complete before layOut, which centres the table by it. It starts at 2
    // because the last cell reaches 2 units past its column.
    for (int c = 0; c < columns; ++c)
        tableWidth += widths[std::size_t(c)];
    layOut();
}

int PrintTableLayout::headerHeight() const
{
    int height = 0;
    for (const QRect &h : headings)
        height = std::max(height, h.y() + h.height());
    return height;
}

int PrintTableLayout::availableHeight(int page) const
{
    return heights[std::size_t(std::clamp(page, 0, int(heights.size()) - 1))];
}

const PrintTableLayout::Page &PrintTableLayout::page(int index) const
{
    return laidOut[std::size_t(std::clamp(index, 0, pageCount() - 1))];
}

void PrintTableLayout::addHeadings(Page &page, int top) const
{
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const QRect &h = headings[i];
        page.headings.push_back({ int(i), QRect(left() + 1 + h.x(), top + h.y(), h.width(), h.height()) });
    }
}

void PrintTableLayout::layOut()
{
    const int x0 = left();
    int k = 0;
    // With 700 units available on a page of 930, the table starts at 230.
    int top = PageHeight - availableHeight(k);
    Page current;
    addHeadings(current, top);
    int currentY = headerHeight();
    bool tone = false;
    for (int r = 0; r < rows; ++r) {
        const int taller = std::size_t(r) < extra.size() ? std::max(0, extra[std::size_t(r)]) : 0;
        // A header taller than the page would start page after empty page:
        // a row always goes onto a page that holds none yet.
        if (availableHeight(k) < currentY + RowRoom + taller && current.rowCount > 0) {
            laidOut.push_back(std::move(current));
            current = Page();
            current.firstRow = r;
            ++k;
            top = PageHeight - availableHeight(k);
            addHeadings(current, top);
            currentY = headerHeight();
            tone = false;
        }
        int xacc = 0;
        for (int c = 0; c < columns; ++c) {
            const int width = widths[std::size_t(c)];
            // Cells are 2 units wider than their column and 2 higher than the row step, so
            // neighbours overlap and their borders fall together instead of doubling.
            current.cells.push_back(
                { r, c, QRect(x0 + xacc, top + currentY, width + 2, CellHeight + taller), tone });
            xacc += width;
        }
        ++current.rowCount;
        tone = !tone;
        currentY += RowStep + taller;
    }
    // Added even when it holds no rows, so there is at least one page, which page() relies on when
    // it clamps its index.
    laidOut.push_back(std::move(current));
}

} // namespace golf
