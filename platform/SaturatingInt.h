#pragma once

#include <QtGlobal>

#include <limits>

namespace platform {

// Whole-number arithmetic that ends at the int range instead of overflowing,
// as toInt does for a float: a data file may hold any int in a hole, and the
// figures made from such values stay defined.
constexpr int saturatedInt(qint64 value)
{
    constexpr qint64 low = std::numeric_limits<int>::min();
    constexpr qint64 high = std::numeric_limits<int>::max();
    return int(value < low ? low : (value > high ? high : value));
}

constexpr int saturatedSum(int a, int b)
{
    return saturatedInt(qint64(a) + qint64(b));
}

constexpr int saturatedDifference(int a, int b)
{
    return saturatedInt(qint64(a) - qint64(b));
}

} // namespace platform
