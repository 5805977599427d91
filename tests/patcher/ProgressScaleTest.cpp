#include "patcher/ProgressScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

using patcher::ProgressScale;

TEST(ProgressScale, ATotalWithinIntCountsBytesOneToOne)
{
    ProgressScale scale;
    EXPECT_EQ(scale.setMaximum(2000), 2000);
    EXPECT_EQ(scale.add(1000), 1000);
    EXPECT_EQ(scale.add(1000), 1000);
    EXPECT_EQ(scale.shown(), 2000);
    // The bar stops at its maximum, and moves back from it as it would.
    EXPECT_EQ(scale.add(5), 0);
    EXPECT_EQ(scale.shown(), 2000);
}

TEST(ProgressScale, ATotalBeyondIntIsScaledAndFillsTheBarExactly)
{
    struct Case
    {
        qint64 total;
        std::vector<qint64> adds;
    };
    const std::vector<Case> cases {
        // Twice two packages of 2,000,000,000 bytes.
        { 8000000000LL, { 2000000000, 2000000000, 2000000000, 2000000000 } },
        { qint64(INT_MAX) + 1, { 1, qint64(INT_MAX) } },
        // Many small steps, each shown as less than one bar unit.
        { 4LL * INT_MAX, std::vector<qint64>(4000, qint64(INT_MAX) / 1000 + 1) },
    };
    for (const Case &c : cases) {
        ProgressScale scale;
        EXPECT_EQ(scale.setMaximum(c.total), INT_MAX) << c.total;
        qint64 moved = 0;
        qint64 added = 0;
        for (const qint64 bytes : c.adds) {
            const int step = scale.add(bytes);
            EXPECT_GE(step, 0);
            moved += step;
            added += bytes;
            // The bar shows the share of the bytes, to one unit.
            const long double expected
                = static_cast<long double>(std::min(added, c.total)) / c.total * INT_MAX;
            EXPECT_LE(std::abs(static_cast<long double>(moved) - expected), 1.0L) << c.total;
        }
        EXPECT_EQ(moved, INT_MAX) << c.total;
        EXPECT_EQ(scale.shown(), INT_MAX);
    }
}

TEST(ProgressScale, ANewMaximumKeepsTheBarWhereItStands)
{
    // The Internet step sets its maximum over what the local step showed.
    ProgressScale scale;
    scale.setMaximum(600);
    EXPECT_EQ(scale.add(600), 600);
    EXPECT_EQ(scale.setMaximum(8000000000LL), INT_MAX);
    EXPECT_EQ(scale.shown(), 600);
    const int step = scale.add(4000000000LL);
    EXPECT_NEAR(double(scale.shown()), double(INT_MAX) / 2 + 600, 2.0);
    EXPECT_EQ(step, scale.shown() - 600);
    // A smaller maximum than the bar's value: the bar stands full.
    EXPECT_EQ(scale.setMaximum(1000), 1000);
    EXPECT_EQ(scale.shown(), 1000);
    EXPECT_EQ(scale.add(10), 0);
}
