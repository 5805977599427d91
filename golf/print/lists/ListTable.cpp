#include "golf/print/lists/ListTable.h"

#include "golf/print/GolfPrint.h"

namespace golf {

std::unique_ptr<GolfPrint> ListTable::printOut(const QList<QStringList> &rows) const
{
    auto job = std::make_unique<GolfPrint>(QStringLiteral("Fairvale"));
    const PrintableTable table(headings, columnsWidth, rows, alignment, { PrintTableLayout::PageHeight });
    for (auto &page : table.getPages())
        job->addPage(std::move(page), title);
    return job;
}

} // namespace golf
