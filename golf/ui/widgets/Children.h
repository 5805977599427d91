#pragma once

namespace golf {

// How a screen's tests reach its children, which the screen keeps to itself:
// the screen names `friend struct Children<Screen>;` and the tests define
// that specialisation with the accessors they need (one struct per screen,
// in the tests' own folder). The program never defines one, so nothing in
// it reaches another screen's children this way.
template <class Screen> struct Children;

} // namespace golf
