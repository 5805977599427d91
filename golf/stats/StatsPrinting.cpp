/*
 * Enters the statistics' print kinds in the program-wide table, before printing needs them.
 */
#include "golf/stats/StatsPrinting.h"

#include "golf/print/options/PrintKindTable.h"
#include "golf/stats/StatsGraphPrintOut.h"

namespace golf {

void registerStatsPrinting()
{
    StatsGraphPrintOut::addKinds(PrintKindTable::program());
}

} // namespace golf
