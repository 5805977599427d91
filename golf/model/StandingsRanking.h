#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The ranking procedure shared by the standings and the league table: rows in
// their natural order with shared positions, then the first and second places
// decided by their own tie rules. Rows are pointers to objects with
// getPos/setPos/isTied/setTied; every comparison returns negative when its
// first row ranks higher.
namespace golf::standings {

// Positions from first; a row equal to the row before it shares that row's
// position and both are marked tied, otherwise it gets first + its index.
template <typename Row, typename Natural>
void setPositions(const std::vector<Row> &rows, int first, Natural natural)
{
    for (const auto &row : rows) {
        row->setPos(0);
        row->setTied(false);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0 && natural(*rows[i], *rows[i - 1]) == 0) {
            rows[i]->setPos(rows[i - 1]->getPos());
            rows[i]->setTied(true);
            rows[i - 1]->setTied(true);
        } else {
            rows[i]->setPos(first + int(i));
        }
    }
}

// Decides the place at position `place`, held by rows[start]: the rows level
// with it (sameGroup) are ordered by the place's rule; those the rule cannot
// separate from the best share the place, the others follow in natural order.
template <typename Row, typename Natural, typename SameGroup, typename PlaceRule>
void resolvePlace(std::vector<Row> &rows, std::size_t start, int place, Natural natural, SameGroup sameGroup,
    PlaceRule placeRule)
{
    std::size_t end = start + 1;
    while (end < rows.size() && sameGroup(*rows[end], *rows[start]))
        ++end;
    if (end - start < 2)
        return;

    const auto first = rows.begin() + std::ptrdiff_t(start);
    const auto last = rows.begin() + std::ptrdiff_t(end);
    std::stable_sort(first, last, [&](const Row &a, const Row &b) { return placeRule(*a, *b) < 0; });

    const Row &top = *first;
    top->setPos(place);
    top->setTied(false);
    auto rest = first + 1;
    for (; rest != last && placeRule(**rest, *top) == 0; ++rest) {
        (*rest)->setPos(place);
        (*rest)->setTied(true);
        top->setTied(true);
    }

    std::stable_sort(rest, last, [&](const Row &a, const Row &b) { return natural(*a, *b) < 0; });
    setPositions(std::vector<Row>(rest, last), place + int(rest - first), natural);
}

// The whole procedure; without place rules only the natural order counts.
template <typename Row, typename Natural, typename SameGroup, typename FirstRule, typename SecondRule>
void rank(std::vector<Row> &rows, bool decidePlaces, Natural natural, SameGroup sameGroup,
    FirstRule firstRule, SecondRule secondRule)
{
    std::stable_sort(
        rows.begin(), rows.end(), [&](const Row &a, const Row &b) { return natural(*a, *b) < 0; });
    setPositions(rows, 1, natural);
    if (!decidePlaces)
        return;
    if (rows.size() >= 2)
        resolvePlace(rows, 0, 1, natural, sameGroup, firstRule);
    // Second place is decided only when first place is not shared.
    if (rows.size() > 2 && rows[1]->getPos() == 2)
        resolvePlace(rows, 1, 2, natural, sameGroup, secondRule);
}

} // namespace golf::standings
