#pragma once

namespace golf {

// What the statistics print: the graphs' kind in the program's table. Made
// once at start; again changes nothing.
void registerStatsPrinting();

} // namespace golf
