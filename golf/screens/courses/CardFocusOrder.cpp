/*
 * Finds which cell gets the focus next among ordered groups of cells. Stepping forward or back
 * stays inside the current group and wraps round at its ends, while first() and last() search
 * across all groups. Whether a cell may take the focus is asked through candidate on each search,
 * so no result is stored here.
 */
#include "golf/screens/courses/CardFocusOrder.h"

#include <utility>

namespace golf {

CardFocusOrder::CardFocusOrder(std::vector<Group> groupsInOrder)
    : groups(std::move(groupsInOrder))
{
}

std::optional<CardFocusOrder::Position> CardFocusOrder::step(Position cell, int direction) const
{
    if (cell.group < 0 || cell.group >= int(groups.size()))
        return std::nullopt;
    const Group &group = groups[std::size_t(cell.group)];
    // This also turns away an empty group, which would otherwise divide by zero below.
    if (cell.index < 0 || cell.index >= group.size)
        return std::nullopt;
    // Every other cell once, from the one beside it round to the cell itself.
    for (int k = 1; k <= group.size; ++k) {
        // The remainder of a negative number is negative in C++, so the size is added and the
        // remainder taken again: from index 0 back by 1 in a group of 9, -1 becomes 8. At k equal
        // to the size the search is back at the start, so a lone candidate returns itself.
        const int index = ((cell.index + direction * k) % group.size + group.size) % group.size;
        if (group.candidate(index))
            return Position { cell.group, index };
    }
    return std::nullopt;
}

std::optional<CardFocusOrder::Position> CardFocusOrder::after(Position cell) const
{
    return step(cell, 1);
}

std::optional<CardFocusOrder::Position> CardFocusOrder::before(Position cell) const
{
    return step(cell, -1);
}

std::optional<CardFocusOrder::Position> CardFocusOrder::first() const
{
    for (int g = 0; g < int(groups.size()); ++g) {
        for (int i = 0; i < groups[std::size_t(g)].size; ++i) {
            if (groups[std::size_t(g)].candidate(i))
                return Position { g, i };
        }
    }
    return std::nullopt;
}

// Mirrors first(), with groups and cells both taken from the end; an empty group starts at index
// -1 and is passed over.
std::optional<CardFocusOrder::Position> CardFocusOrder::last() const
{
    for (int g = int(groups.size()) - 1; g >= 0; --g) {
        for (int i = groups[std::size_t(g)].size - 1; i >= 0; --i) {
            if (groups[std::size_t(g)].candidate(i))
                return Position { g, i };
        }
    }
    return std::nullopt;
}

} // namespace golf
