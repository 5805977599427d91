/*
 * Passes one table to five print-outs in turn, each adding its own kinds; kinds of a further
 * print-out appear only once its call is added here.
 */
#include "golf/window/openers/PrintKinds.h"

#include "golf/competitions/matchplay/MatchPlayPrintOut.h"
#include "golf/screens/cards/CardPrintOut.h"
#include "golf/screens/courses/CoursePrintOut.h"
#include "golf/screens/players/PlayerPrintOut.h"
#include "golf/stats/StatsGraphPrintOut.h"

namespace golf {

void addPrintKinds(PrintKindTable &table)
{
    PlayerPrintOut::addKinds(table);
    CoursePrintOut::addKinds(table);
    CardPrintOut::addKinds(table);
    StatsGraphPrintOut::addKinds(table);
    MatchPlayPrintOut::addKinds(table);
}

} // namespace golf
