/*
 * Fills a JavaVector one element at a time and checks the capacity it ends with, along with its
 * size and its unchanged step.
 */
#include "platform/JavaVector.h"

#include <gtest/gtest.h>

#include <limits>

using platform::JavaVector;

TEST(JavaVector, GrowsByItsStepOnlyWhileThatIsNoMoreThanDoubling)
{
    constexpr int Max = std::numeric_limits<int>::max();
    struct Case
    {
        int capacity;
        int increment; // as a file may carry it
        int added;
        int grownTo;
    };
    // A step of 5 takes 10 to 15. With a step of zero, below zero or above the current capacity it
    // doubles instead: 21 elements take 10 to 20 and then 40. Doubling 0 would gain nothing, so
    // that row grows to 1.
    const Case cases[] = {
        { 10, 0, 11, 20 },
        { 10, 0, 21, 40 },
        { 10, 5, 11, 15 }, // the platform's own step
        { 10, 10, 11, 20 },
        { 10, 11, 11, 20 },
        { 10, 100000000, 11, 20 },
        { 10, 1 << 30, 11, 20 },
        { 10, Max, 11, 20 },
        { 10, -5, 11, 20 },
        { 0, Max, 1, 1 },
        { 1, Max, 3, 4 },
    };
    for (const Case &c : cases) {
        JavaVector<int> list(c.capacity);
        list.setCapacityIncrement(c.increment);
        for (int i = 0; i < c.added; ++i)
            list.add(i);
        EXPECT_EQ(list.capacity(), c.grownTo) << c.capacity << " + " << c.increment << ", " << c.added;
        // The step stays for the next save.
        EXPECT_EQ(list.getCapacityIncrement(), c.increment);
        EXPECT_EQ(list.size(), c.added);
    }
}
