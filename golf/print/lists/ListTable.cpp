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
    std::vector<int> needs(columns);
    std::vector<int> least(columns);
    // A heading cell is as wide as its column, a row's cell 2 units wider
    // (neighbouring cells share their borders).
    for (std::size_t c = 0; c < columns; ++c) {
        const int heading = c < headings.size() ? metrics.horizontalAdvance(headings[c].text) : 0;
        int widest = 0;
        for (const QStringList &row : rows) {
            if (int(c) < row.size())
                widest = std::max(widest, metrics.horizontalAdvance(row[int(c)]));
        }
        least[c] = PrintTableCell::widthFor(heading);
        needs[c] = std::max(least[c], PrintTableCell::widthFor(widest) - 2);
    }
    ListTable fitted = *this;
    fitted.columnsWidth
        = fitWidths(needs, least, columnsWidth, std::accumulate(columnsWidth.begin(), columnsWidth.end(), 0));
    int x = 0;
    for (std::size_t c = 0; c < columns && c < fitted.headings.size(); ++c) {
        QRect &bounds = fitted.headings[c].bounds;
        bounds = QRect(x, bounds.y(), fitted.columnsWidth[c], bounds.height());
        x += fitted.columnsWidth[c];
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
            const int share = shapeSum > 0 && c < shape.size() ? spare * shape[c] / shapeSum : 0;
            widths[c] += share;
            given += share;
        }
        // What the rounding leaves goes to the column of the largest shape.
        const auto largest = shape.size() == widths.size()
            ? std::size_t(std::max_element(shape.begin(), shape.end()) - shape.begin())
            : 0;
        widths[largest] += spare - given;
        return widths;
    }
    while (sum > total) {
        std::size_t widest = widths.size();
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const int floor = c < least.size() ? least[c] : 0;
            if (widths[c] > floor && (widest == widths.size() || widths[c] > widths[widest]))
                widest = c;
        }
        if (widest == widths.size())
            break;
        --widths[widest];
        --sum;
    }
    return widths;
}

} // namespace golf
