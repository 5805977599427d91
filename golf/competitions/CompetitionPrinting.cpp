/*
 * Connects the print-out to its sources: two CompetitionPrintPanels functions are handed to
 * CompetitionResultPages as callbacks, and the match-play kinds go into the shared PrintKindTable.
 */
#include "golf/competitions/CompetitionPrinting.h"

#include "golf/competitions/CompetitionPrintPanels.h"
#include "golf/competitions/matchplay/MatchPlayPrintOut.h"
#include "golf/print/CompetitionResultPages.h"
#include "golf/print/options/PrintKindTable.h"

namespace golf {

void registerCompetitionPrinting()
{
    CompetitionResultPages::setDetailsPanel(&CompetitionPrintPanels::details);
    CompetitionResultPages::setResultTable(&CompetitionPrintPanels::table);
    MatchPlayPrintOut::addKinds(PrintKindTable::program());
}

} // namespace golf
