#pragma once

namespace patcher {

// How the launcher windows' tests reach the children a window keeps to
// itself: the window names `friend struct Children<Window>;` and its tests
// define that specialisation with the accessors they need. The launcher
// never defines one.
template <class Window> struct Children;

} // namespace patcher
