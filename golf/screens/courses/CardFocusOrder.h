#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace golf {

// Where Tab goes among the cells of a card. The cells form groups, each in
// its Tab order (a course group of par, yards and SI hole by hole; a score
// group of 18 scores); Tab never leaves the group of the focused cell and
// wraps round inside it. A cell counts (is a candidate) only while it is
// editable and shown.
class CardFocusOrder
{
public:
    // Whether cell i of a group takes the focus now.
    using Candidate = std::function<bool(int index)>;

    struct Group
    {
        int size;
        Candidate candidate;
    };
    struct Position
    {
        int group;
        int index;
        bool operator==(const Position &) const = default;
    };

    explicit CardFocusOrder(std::vector<Group> groups);

    // The next / previous candidate of the cell's own group, wrapping round;
    // none when the cell is in no group or its group has no candidate.
    std::optional<Position> after(Position cell) const;
    std::optional<Position> before(Position cell) const;
    // The first / last candidate of the groups taken in order.
    std::optional<Position> first() const;
    std::optional<Position> last() const;

    // The course group's index of a hole's cell: column 0 par, 1 yards, 2 SI.
    static int courseIndex(int hole, int column) { return (hole - 1) * 3 + column; }

private:
    std::optional<Position> step(Position cell, int direction) const;

    std::vector<Group> groups;
};

} // namespace golf
