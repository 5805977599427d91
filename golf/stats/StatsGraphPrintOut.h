#pragma once

#include "golf/stats/StatsGraphPrint.h"

#include <QWidget>

#include <memory>

namespace golf {

class GolfPrint;
class PrintKindTable;

// The print-out of a graph: the graph at 450 x 300 over all dates with its
// key beside it, the one page "Player Stats Graph" of the job "Fairvale".
class StatsGraphPrintOut
{
public:
    StatsGraphPrintOut() = delete;

    static std::unique_ptr<QWidget> getPrint(const StatsGraphPrint &graph);
    static std::unique_ptr<GolfPrint> getPrintOut(const StatsGraphPrint &graph);
    // "Print Graph" for a graph dialog's print object.
    static void addKinds(PrintKindTable &table);
};

} // namespace golf
