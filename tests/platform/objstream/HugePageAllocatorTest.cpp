#include "platform/objstream/HugePageAllocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

using platform::objstream::HugePageAllocator;

// A table of a huge page or more starts at a huge page's alignment; smaller
// ones come from the heap. Both keep what is written, through growth.
TEST(HugePageAllocatorTest, LargeTablesStartOnAHugePageAndAllKeepTheirElements)
{
    constexpr std::size_t page = HugePageAllocator<char>::HugePageBytes;
    for (const std::size_t count :
        { std::size_t(10), page / sizeof(int) - 1, page / sizeof(int), 3 * page / sizeof(int) + 7 }) {
        std::vector<int, HugePageAllocator<int>> table(count);
        std::iota(table.begin(), table.end(), 0);
        if (count * sizeof(int) >= page) {
            EXPECT_EQ(std::uintptr_t(table.data()) % page, 0u) << count;
        }
        table.resize(2 * count + 1, -1);
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < count; ++i)
            wrong += table[i] != int(i);
        EXPECT_EQ(wrong, 0u) << count;
        EXPECT_EQ(table.back(), -1);
    }
}

TEST(HugePageAllocatorTest, AnImpossibleSizeIsRefused)
{
    EXPECT_THROW(HugePageAllocator<std::uint64_t>().allocate(std::size_t(-1) / 4), std::bad_array_new_length);
    EXPECT_THROW(HugePageAllocator<char>().allocate(std::size_t(-1) - 16), std::bad_alloc);
}
