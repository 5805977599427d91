#pragma once

namespace golf {

// What the competitions print: the details panels and standings tables of
// a stroke-play competition's print-out, and the match-play draw's kind in
// the program's table. Made once at start; again changes nothing.
void registerCompetitionPrinting();

} // namespace golf
