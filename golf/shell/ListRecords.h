#pragma once

#include <memory>
#include <vector>

namespace golf {

// The records of a list in list order; nothing for a list whose storage a
// damaged or foreign file left out. Valid while the list is not changed.
template <class List>
const std::vector<typename List::RecordPtr> &recordsOf(const std::shared_ptr<List> &list)
{
    static const std::vector<typename List::RecordPtr> none;
    if (!list || !list->getStorage())
        return none;
    return list->getStorage()->items();
}

} // namespace golf
