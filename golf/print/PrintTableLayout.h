#pragma once

#include <QRect>

#include <vector>

namespace golf {

// Where the header cells and the rows of a printed table fall on page-sized
// panels: the header repeated at the top of the table on every page, rows
// 18 units apart (a row of wrapped values taller by its extra lines), every
// other row shaded from the first row of each page.
// Plain geometry, so that the pagination is known without building a page.
class PrintTableLayout
{
public:
    static constexpr int PageWidth = 644;
    static constexpr int PageHeight = 930;
    static constexpr int RowStep = 18;
    static constexpr int CellHeight = 20;
    // A row starts a new page once its top plus this would pass the limit.
    static constexpr int RowRoom = 25;

    struct Cell
    {
        int row = 0;
        int column = 0;
        QRect bounds;
        bool shaded = false;
    };
    struct Heading
    {
        int index = 0;
        QRect bounds;
    };
    struct Page
    {
        std::vector<Heading> headings;
        std::vector<Cell> cells;
        int firstRow = 0;
        int rowCount = 0;
    };

    // Heading bounds are relative to the table's top-left corner; the table
    // has `columns` columns of the first widths (fewer when fewer widths are
    // given). `pageHeight` is the height available on page 1, 2, ...; the
    // last entry stands for all further pages (930 when none is given).
    // `rowExtra` is the height row r's cells take beyond one line (none for
    // rows it does not reach).
    PrintTableLayout(std::vector<QRect> headingBounds, std::vector<int> columnsWidth, int rows, int columns,
        std::vector<int> pageHeight, std::vector<int> rowExtra = {});

    // 2 + the sum of the column widths.
    int width() const { return tableWidth; }
    // The table's left edge: centred on the page.
    int left() const { return PageWidth / 2 - tableWidth / 2; }
    // The height the header takes: the lowest heading bottom.
    int headerHeight() const;
    // The height available to the table on page k (0-based).
    int availableHeight(int page) const;

    // At least one page, also for a table without rows.
    const std::vector<Page> &pages() const { return laidOut; }
    // Page k; an index outside the pages gives the nearest page.
    const Page &page(int index) const;
    int pageCount() const { return int(laidOut.size()); }

private:
    void layOut();
    void addHeadings(Page &page, int top) const;

    std::vector<QRect> headings;
    std::vector<int> widths;
    int rows = 0;
    int columns = 0;
    int tableWidth = 2;
    std::vector<int> heights;
    std::vector<int> extra;
    std::vector<Page> laidOut;
};

} // namespace golf
