/*
 * Lays out list rows as a paged table and can first adapt the column widths to the text. fittedTo
 * measures headings and values, lets fitWidths divide the old total width among the columns, and
 * moves the headings to the new column edges. It returns a changed copy, so a shared static shape
 * stays as it was. printOut then makes a job page from each page of the table.
 */
#include "golf/print/lists/ListTable.h"

#include "golf/print/GolfPrint.h"
#include "golf/print/PrintStyle.h"
#include "golf/print/PrintTableCell.h"

#include <QFontMetrics>

#include <algorithm>
#include <numeric>

namespace golf {

std::unique_ptr<GolfPrint> ListTable::printOut(const QList<QStringList> &rows) const
{
    auto job = std::make_unique<GolfPrint>(QStringLiteral("Fairvale"));
    const PrintableTable table(headings, columnsWidth, rows, alignment, { PrintTableLayout::PageHeight });
    for (auto &page : table.getPages())
        job->addPage(std::move(page), title);
    return job;
}

ListTable ListTable::fittedTo(const QList<QStringList> &rows) const
{
    const QFontMetrics metrics(PrintStyle::labelFont());
    const std::size_t columns = columnsWidth.size();
    // The columns a heading stands over, by its place in the shape.
    std::vector<int> edges { 0 };
    for (int width : columnsWidth)
        edges.push_back(edges.back() + width);
    const auto columnAt = [&edges](int x) {
        // Gives the last column whose left edge is at or before x. With edges 0, 192, 230, 268,
        // 306, 344, a heading at 192 that is 152 wide starts in column 1 and, by its last unit
        // 343, ends in column 4.
        return int(std::upper_bound(edges.begin(), edges.end(), x) - edges.begin()) - 1;
    };
    std::vector<std::pair<int, int>> spans;
    for (const auto &heading : headings) {
        const int first = std::clamp(columnAt(heading.bounds.left()), 0, int(columns) - 1);
        const int last = std::clamp(
            columnAt(heading.bounds.left() + heading.bounds.width() - 1), first, int(columns) - 1);
        spans.emplace_back(first, last);
    }
    std::vector<int> needs(columns);
    std::vector<int> least(columns);
    // A heading cell is as wide as its column, a row's cell 2 units wider
    // (neighbouring cells share their borders).
    for (std::size_t c = 0; c < columns; ++c) {
        for (std::size_t h = 0; h < headings.size(); ++h) {
            // Only a heading over this single column sets its minimum; one that spans several is
            // left out of the measuring.
            if (spans[h] == std::pair(int(c), int(c)))
                least[c] = std::max(
                    least[c], PrintTableCell::widthFor(metrics.horizontalAdvance(headings[h].text)));
        }
        int widest = 0;
        for (const QStringList &row : rows) {
            // A row may be shorter than the table; its absent cells do not count.
            if (int(c) < row.size())
                widest = std::max(widest, metrics.horizontalAdvance(row[int(c)]));
        }
        needs[c] = std::max(least[c], PrintTableCell::widthFor(widest) - 2);
    }
    ListTable fitted = *this;
    fitted.columnsWidth = fitWidths(needs, least, columnsWidth, edges.back());
    std::vector<int> fittedEdges { 0 };
    for (int width : fitted.columnsWidth)
        fittedEdges.push_back(fittedEdges.back() + width);
    for (std::size_t h = 0; h < fitted.headings.size() && columns > 0; ++h) {
        QRect &bounds = fitted.headings[h].bounds;
        const int left = fittedEdges[std::size_t(spans[h].first)];
        // Only the horizontal place changes, so headings stacked in two lines keep their lines.
        bounds
            = QRect(left, bounds.y(), fittedEdges[std::size_t(spans[h].second) + 1] - left, bounds.height());
    }
    return fitted;
}

std::vector<int> ListTable::fitWidths(
    const std::vector<int> &needs, const std::vector<int> &least, const std::vector<int> &shape, int total)
{
    std::vector<int> widths = needs;
    int sum = std::accumulate(widths.begin(), widths.end(), 0);
    if (widths.empty())
        return widths;
    if (sum <= total) {
        const int spare = total - sum;
        const int shapeSum = std::accumulate(shape.begin(), shape.end(), 0);
        int given = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            // Integer division rounds each share down: needs 100 and 50 with shape 1 and 2 and a
            // total of 160 leave 10 to spare, shared as 3 and 6.
            const int share = shapeSum > 0 && c < shape.size() ? spare * shape[c] / shapeSum : 0;
            widths[c] += share;
            given += share;
        }
        // What the rounding leaves goes to the column of the largest shape.
        const auto largest = shape.size() == widths.size()
            ? std::size_t(std::max_element(shape.begin(), shape.end()) - shape.begin())
            : 0;
        // In that example the last unit goes to the second column, giving 103 and 57, so the
        // widths add up to the total exactly.
        widths[largest] += spare - given;
        return widths;
    }
    while (sum > total) {
        std::size_t widest = widths.size();
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const int floor = c < least.size() ? least[c] : 0;
            // The strict comparison lets the leftmost of equally wide columns shrink first.
            if (widths[c] > floor && (widest == widths.size() || widths[c] > widths[widest]))
                widest = c;
        }
        // All columns are at their minimum, so the result may stay wider than the total: needs 10
        // and 5 with minimums 8 and 5 stop at 13 even for a total of 12.
        if (widest == widths.size())
            break;
        --widths[widest];
        --sum;
    }
    return widths;
}

} // namespace golf
