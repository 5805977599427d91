#pragma once

namespace golf {

// Everything the program prints, one registration a subsystem as the opener
// lists are: the print library's Print button, the players', courses' and
// score cards' kinds with the competition's blank cards, the statistics
// graphs' and the competitions' print-out panels and match-play draws. The
// program and the tests that print make this one call; again changes nothing.
void registerProgramPrinting();

} // namespace golf
