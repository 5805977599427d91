#pragma once

namespace platform {

// How a screen's tests reach the children the screen keeps to itself: the
// screen (a program screen or a launcher window) names
// `friend struct platform::Children<Screen>;` and its tests define that
// specialisation with the accessors they need (one struct per screen, in the
// tests' own folder). Neither the program nor the launcher defines one, which
// scripts/check-format enforces, so nothing in them reaches another screen's
// children this way.
template <class Screen> struct Children;

} // namespace platform
