#pragma once

namespace golf {

// What the player, course and score-card screens print: their print kinds
// in the program's table and the blank score cards of a competition's
// print-out. Made once at start; again changes nothing.
void registerScreenPrinting();

} // namespace golf
