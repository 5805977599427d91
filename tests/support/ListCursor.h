#pragma once

#include <type_traits>
#include <vector>

namespace testsupport {

// The records of a list in the order its cursor visits them: from
// setFirst(), getCurrent() after each getNext() until getNext() answers
// false.
template <class List> auto cursorWalk(List &list)
{
    std::vector<std::decay_t<decltype(list.getCurrent())>> seen;
    list.setFirst();
    while (list.getNext())
        seen.push_back(list.getCurrent());
    return seen;
}

} // namespace testsupport
