#pragma once

namespace golf {

class PrintKindTable;

// Every subsystem's print kinds, one list each, as the opener lists are:
// the players', the courses' (with their cards'), the score cards', the
// statistics graphs' and the match-play draws'. The lists themselves (the
// records, competition and course lists) are built into the table.
void addPrintKinds(PrintKindTable &table);

} // namespace golf
