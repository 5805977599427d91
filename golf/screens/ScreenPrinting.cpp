/*
 * Connects the screens' print-outs to the print library: three classes add their kinds to the
 * shared table, and the competition pages receive a function pointer for blank cards, so they need
 * no include of the screens.
 */
#include "golf/screens/ScreenPrinting.h"

#include "golf/print/CompetitionResultPages.h"
#include "golf/print/options/PrintKindTable.h"
#include "golf/screens/cards/CardPrintOut.h"
#include "golf/screens/courses/BlankCardPages.h"
#include "golf/screens/courses/CoursePrintOut.h"
#include "golf/screens/players/PlayerPrintOut.h"

namespace golf {

void registerScreenPrinting()
{
    PrintKindTable &table = PrintKindTable::program();
    PlayerPrintOut::addKinds(table);
    CoursePrintOut::addKinds(table);
    CardPrintOut::addKinds(table);
    CompetitionResultPages::setBlankCardsPage(&BlankCardPages::page);
}

} // namespace golf
