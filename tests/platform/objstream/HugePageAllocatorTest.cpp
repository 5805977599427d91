#include "platform/objstream/HugePageAllocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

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

    // A mapping of its own, populated or not, keeps what is written to it.
    for (const bool populated : { false, true }) {
        constexpr std::size_t bytes = std::size_t(256) << 10;
        auto *own = static_cast<unsigned char *>(platform::objstream::allocatePages(bytes));
        if (populated)
            platform::objstream::populate(own, bytes);
        for (std::size_t at = 0; at < bytes; at += 4096)
            own[at] = static_cast<unsigned char>(at / 4096 + 1);
        std::size_t wrong = 0;
        for (std::size_t at = 0; at < bytes; at += 4096)
            wrong += own[at] != static_cast<unsigned char>(at / 4096 + 1);
        EXPECT_EQ(wrong, 0u) << populated;
        platform::objstream::freePages(own, bytes);
    }
}

// A mapping large enough to be populated by several threads is populated
// whole: every small page of it, the last huge page's included, is resident
// before it is touched, and zero.
TEST(HugePageAllocatorTest, ALargeMappingIsPopulatedWhole)
{
    constexpr std::size_t page = HugePageAllocator<char>::HugePageBytes;
    const auto smallPage = std::size_t(sysconf(_SC_PAGESIZE));
    for (const std::size_t bytes : { 5 * page, 9 * page - 1 }) {
        auto *pieces = static_cast<unsigned char *>(platform::objstream::allocateHugePages(bytes));
        std::vector<unsigned char> resident((bytes + smallPage - 1) / smallPage);
        ASSERT_EQ(mincore(pieces, bytes, resident.data()), 0);
        std::size_t absent = 0;
        for (const unsigned char r : resident)
            absent += (r & 1) == 0;
        EXPECT_EQ(absent, 0u) << bytes;
        std::size_t nonzero = 0;
        for (std::size_t at = 0; at < bytes; at += smallPage)
            nonzero += pieces[at] != 0;
        EXPECT_EQ(nonzero, 0u) << bytes;
        platform::objstream::freeHugePages(pieces, bytes);
    }
}

// While a large stream is read the heap grows in huge pages; what it hands
// out then, and after, is the heap's as ever, also with two such reads at
// once ending in either order.
TEST(HugePageAllocatorTest, TheHeapGrownForALargeReadKeepsWhatItHandsOut)
{
    using platform::objstream::HugeHeapGrowth;
    std::vector<std::vector<int>> kept;
    const auto allocateSome = [&](int tag) {
        for (int i = 0; i < 64; ++i)
            kept.emplace_back(std::size_t(1000 + 500 * i), tag + i);
    };
    {
        HugeHeapGrowth small(HugeHeapGrowth::LargeStreamBytes - 1);
        allocateSome(0);
        auto outer = std::make_unique<HugeHeapGrowth>(std::size_t(64) << 20);
        allocateSome(100);
        {
            HugeHeapGrowth inner(HugeHeapGrowth::LargeStreamBytes);
            allocateSome(200);
            outer.reset();
            allocateSome(300);
        }
    }
    allocateSome(400);
    std::size_t wrong = 0;
    for (std::size_t v = 0; v < kept.size(); ++v) {
        const int tag = int(v / 64) * 100 + int(v % 64);
        for (const int value : kept[v])
            wrong += value != tag;
        wrong += kept[v].size() != std::size_t(1000 + 500 * (v % 64));
    }
    EXPECT_EQ(wrong, 0u);
}
