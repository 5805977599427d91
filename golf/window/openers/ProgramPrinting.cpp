/*
 * Runs four registrations in a fixed order and keeps no state itself, so repeating the call relies
 * on each of them allowing it.
 */
#include "golf/window/openers/ProgramPrinting.h"

#include "golf/competitions/CompetitionPrinting.h"
#include "golf/print/options/StandardPrinting.h"
#include "golf/screens/ScreenPrinting.h"
#include "golf/stats/StatsPrinting.h"

namespace golf {

void registerProgramPrinting()
{
    registerStandardPrinting();
    registerScreenPrinting();
    registerStatsPrinting();
    registerCompetitionPrinting();
}

} // namespace golf
