/*
 * Checks that platform::toInt turns doubles and floats into ints by dropping the fraction,
 * stopping at the int limits and giving 0 for NaN. A plain C++ cast is undefined for values out of
 * range, so these edges need their own rows.
 */
#include "platform/JavaNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

TEST(JavaNumbers, NarrowsTowardZeroAndStopsAtTheEnds)
{
    struct Case
    {
        double value;
        int expected;
    };
    // 2147483648.0 is one above the largest int and stops there, while -2147483648.0 is the
    // smallest int itself and fits exactly.
    const Case cases[] = {
        { 2.9, 2 },
        { -2.9, -2 },
        { -0.5, 0 },
        { 2147483647.0, intMax },
        { 2147483648.0, intMax },
        { 1e300, intMax },
        { -2147483648.0, intMin },
        { -2147483649.0, intMin },
        { -1e300, intMin },
        { std::numeric_limits<double>::infinity(), intMax },
        { -std::numeric_limits<double>::infinity(), intMin },
        { std::nan(""), 0 },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(platform::toInt(c.value), c.expected) << c.value;
    }
}

TEST(JavaNumbers, FloatsBeyondTheRangeStopAtTheEnds)
{
    // 2^31 as a float is the first float above the int range.
    EXPECT_EQ(platform::toInt(2147483648.0f), intMax);
    // Floats just below 2^31 are 128 apart, so this is the largest one that still fits and must
    // come through unchanged.
    EXPECT_EQ(platform::toInt(2147483520.0f), 2147483520);
    EXPECT_EQ(platform::toInt(-2147483648.0f), intMin);
    EXPECT_EQ(platform::toInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(platform::toInt(-7.99f), -7);
}

} // namespace
