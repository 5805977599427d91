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

// Huge pages are given back as a whole or one by one; those kept keep what
// was written to them, and populated heap memory keeps what it held.
TEST(HugePageAllocatorTest, HugePagesGoBackWholeOrOneByOne)
{
    constexpr std::size_t page = HugePageAllocator<char>::HugePageBytes;
    auto *pieces = static_cast<unsigned char *>(platform::objstream::allocateHugePages(3 * page - 5));
    ASSERT_EQ(std::uintptr_t(pieces) % page, 0u);
    for (std::size_t at = 0; at < 3 * page; at += 4096)
        pieces[at] = static_cast<unsigned char>(at / 4096);
    platform::objstream::freeHugePages(pieces + page, page);
    EXPECT_EQ(pieces[page - 4096], static_cast<unsigned char>((page - 4096) / 4096));
    EXPECT_EQ(pieces[2 * page + 4096], static_cast<unsigned char>((2 * page + 4096) / 4096));
    platform::objstream::freeHugePages(pieces, page);
    platform::objstream::freeHugePages(pieces + 2 * page, page);

    std::vector<int> heap(100000);
    std::iota(heap.begin(), heap.end(), 0);
    platform::objstream::populate(heap.data() + 1, (heap.size() - 1) * sizeof(int));
    EXPECT_EQ(heap[5000], 5000);
    EXPECT_EQ(heap.back(), 99999);
}
