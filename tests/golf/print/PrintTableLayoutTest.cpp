/*
 * Checks how a table is cut into pages and where its headings and cells land, as plain rectangles
 * without a widget. A layout gets heading rectangles, column widths, a row and a column count, the
 * height free on each page and, if wanted, extra row heights; the finished pages are then read
 * back. Rows step 18 units and the table is centred on a page 644 wide. A page lower than 930 is
 * filled from the bottom, with its free space at the top.
 */
#include "golf/print/PrintTableLayout.h"

#include <gtest/gtest.h>

using golf::PrintTableLayout;

namespace {

// Two columns under one 40-unit header line.
PrintTableLayout table(int rows, std::vector<int> pageHeight, int headerHeight = 40)
{
    // No extra row heights are passed, so these tables have rows of one line.
    return PrintTableLayout({ QRect(0, 0, 100, headerHeight), QRect(100, 0, 200, headerHeight) },
        { 100, 200 }, rows, 2, std::move(pageHeight));
}

} // namespace

TEST(PrintTableLayout, RowsThatFitMakeOnePage)
{
    const auto layout = table(10, { 930 });
    ASSERT_EQ(layout.pageCount(), 1);
    EXPECT_EQ(layout.pages()[0].rowCount, 10);
    EXPECT_EQ(layout.width(), 302);
    // The two columns add up to 300 and the table is 2 wider, so its left edge is half of 302 left
    // of the page's centre at 322.
    EXPECT_EQ(layout.left(), 322 - 151);
}

TEST(PrintTableLayout, AFullPageHoldsFortyNineRowsUnderAFortyUnitHeader)
{
    const auto layout = table(50, { 930 });
    ASSERT_EQ(layout.pageCount(), 2);
    const auto &first = layout.page(0);
    // Row 49 starts at 40 + 48 * 18 = 904 and ends at 924. One more would end at 942, past 930.
    EXPECT_EQ(first.rowCount, 49);
    EXPECT_EQ(first.cells.front().bounds.y(), 40);
    EXPECT_EQ(first.cells.back().bounds.y(), 904);
    const auto &second = layout.page(1);
    EXPECT_EQ(second.firstRow, 49);
    EXPECT_EQ(second.rowCount, 1);
    ASSERT_EQ(second.headings.size(), 2u);
    EXPECT_EQ(second.headings[0].bounds.y(), 0);
    EXPECT_EQ(second.cells.front().bounds.y(), 40);
}

TEST(PrintTableLayout, EveryPageStartsItsHeaderBelowTheFreeTop)
{
    const auto layout = table(120, { 800 });
    ASSERT_GE(layout.pageCount(), 3);
    for (const auto &page : layout.pages()) {
        // 930 - 800 leaves 130 free at the top, and the 40 of the header puts the first row at
        // 170.
        EXPECT_EQ(page.headings[0].bounds.y(), 130);
        EXPECT_EQ(page.cells.front().bounds.y(), 170);
        EXPECT_LE(page.cells.back().bounds.y() - 130 + PrintTableLayout::RowRoom, 800);
    }
}

TEST(PrintTableLayout, ShadingStartsUnshadedOnEveryPage)
{
    const auto layout = table(60, { 930 });
    for (const auto &page : layout.pages()) {
        // The count restarts with the page: row 49 opens the second page unshaded although its
        // number is odd.
        for (const auto &cell : page.cells)
            EXPECT_EQ(cell.shaded, (cell.row - page.firstRow) % 2 == 1) << cell.row;
    }
}

TEST(PrintTableLayout, CellsAreTwoUnitsWiderThanTheirColumnAndTwentyHigh)
{
    const auto layout = table(2, { 930 });
    const auto &cells = layout.page(0).cells;
    ASSERT_EQ(cells.size(), 4u);
    // Cells run row by row. The 2 extra units make neighbours overlap: the first cell ends at 273,
    // the next begins at 271.
    EXPECT_EQ(cells[0].bounds, QRect(171, 40, 102, 20));
    EXPECT_EQ(cells[1].bounds, QRect(271, 40, 202, 20));
    EXPECT_EQ(cells[2].bounds, QRect(171, 58, 102, 20));
    // Headings sit one unit in from the table's edge.
    EXPECT_EQ(layout.page(0).headings[1].bounds, QRect(272, 0, 200, 40));
}

TEST(PrintTableLayout, TheLastPageHeightStandsForLaterPages)
{
    const auto layout = table(200, { 930, 500 });
    ASSERT_GE(layout.pageCount(), 3);
    EXPECT_EQ(layout.page(0).headings[0].bounds.y(), 0);
    EXPECT_EQ(layout.page(1).headings[0].bounds.y(), 430);
    EXPECT_EQ(layout.page(2).headings[0].bounds.y(), 430);
}

TEST(PrintTableLayout, APageIndexOutsideThePagesGivesTheNearestPage)
{
    const auto layout = table(50, { 930 });
    // Addresses are compared, so page must return a reference to the stored page and not a copy.
    EXPECT_EQ(&layout.page(-3), &layout.page(0));
    EXPECT_EQ(&layout.page(7), &layout.page(1));
}

TEST(PrintTableLayout, AHeaderTallerThanThePageStillPlacesEveryRow)
{
    // The header leaves no room at all, yet each page takes one row. Without that rule the paging
    // would never get past the first row.
    const auto layout = table(3, { 100 }, 120);
    int rows = 0;
    for (const auto &page : layout.pages())
        rows += page.rowCount;
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(layout.pageCount(), 3);
}

TEST(PrintTableLayout, ATableWithoutRowsIsItsHeaderOnOnePage)
{
    const auto layout = table(0, { 930 });
    ASSERT_EQ(layout.pageCount(), 1);
    EXPECT_TRUE(layout.page(0).cells.empty());
    EXPECT_EQ(layout.page(0).headings.size(), 2u);
}

TEST(PrintTableLayout, TallerRowsPushLaterRowsDownAndOntoTheNextPage)
{
    // Every row 30 units taller: 48 each, so 18 rows fit under the header.
    const std::vector<int> extra(30, 30);
    const PrintTableLayout layout(
        { QRect(0, 0, 100, 40), QRect(100, 0, 200, 40) }, { 100, 200 }, 30, 2, { 930 }, extra);
    ASSERT_EQ(layout.pageCount(), 2);
    const auto &first = layout.page(0);
    EXPECT_EQ(first.rowCount, 18);
    EXPECT_EQ(first.cells[0].bounds, QRect(layout.left(), 40, 102, 50));
    EXPECT_EQ(first.cells[2].bounds.y(), 40 + 48);
    const auto &last = first.cells.back();
    EXPECT_LE(last.bounds.bottom(), 930);
    EXPECT_EQ(layout.page(1).firstRow, 18);
    // Rows the extra heights do not reach are one line high.
    const PrintTableLayout some({ QRect(0, 0, 100, 40) }, { 100 }, 3, 1, { 930 }, { 0, 14 });
    // An extra of 14 makes the cell 20 + 14 = 34 high and moves the next row down by 18 + 14 = 32.
    EXPECT_EQ(some.page(0).cells[1].bounds.height(), 34);
    EXPECT_EQ(some.page(0).cells[2].bounds, QRect(some.left(), 40 + 18 + 32, 102, 20));
}
