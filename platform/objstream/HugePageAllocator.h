#pragma once

#include <cstddef>
#include <new>

namespace platform::objstream {

// Whether the pages of a mapping are taken at once or at their first touch.
enum class Populate { Now, OnTouch };

// `bytes` rounded up to whole huge pages, at a huge page's alignment, mapped
// from the kernel and marked for huge pages. Populated now, its huge pages
// are taken at once (a large mapping's by a few threads together); for
// memory that may never be touched whole, OnTouch leaves them to the first
// touch (a fault a huge page where the kernel has them). Given back with
// freeHugePages. Throws std::bad_alloc.
void *allocateHugePages(std::size_t bytes, Populate populate = Populate::Now);
// Gives back what allocateHugePages(bytes) gave, or whole huge pages of it
// (from a multiple of a huge page within it).
void freeHugePages(void *pieces, std::size_t bytes) noexcept;

// `bytes` in small pages of a mapping of their own, which go back to the
// kernel with freePages whatever the heap holds around them; the pages come
// at their first touch (or populate). Throws std::bad_alloc.
void *allocatePages(std::size_t bytes);
void freePages(void *pieces, std::size_t bytes) noexcept;

// `bytes` in small pages of a mapping of its own that starts at a multiple
// of a huge page: never from the heap, which a large read grows in huge
// pages (a small piece there at a huge page's alignment would take a huge
// page of its own). The pages come at their first touch (or populate).
// Given back with freePages. Throws std::bad_alloc.
void *allocateAlignedPages(std::size_t bytes);

// Takes the whole small pages within `bytes` from `pieces` on (fresh memory
// from the heap, about to be written) in one call instead of a page fault a
// page. Memory already in use keeps what it holds.
void populate(void *pieces, std::size_t bytes) noexcept;

// While it lives, the heap grows in huge pages: for a large read, whose
// records' own containers (a card's array of holes, the characters of its
// texts) come from the heap. The heap is grown at once by about the stream's
// size of address space, marked for huge pages, which are then taken as
// the heap is filled, one fault each instead of 512 (nothing is taken
// before it is touched, so a load's peak stays where it was). Streams of
// less than LargeStreamBytes, and builds whose heap is not the C library's
// own (the sanitizers'), leave the heap as it is. The heap's next growths
// are its usual ones once the last of these has gone.
class HugeHeapGrowth
{
public:
    static constexpr std::size_t LargeStreamBytes = std::size_t(16) << 20;

    explicit HugeHeapGrowth(std::size_t streamBytes) noexcept;
    ~HugeHeapGrowth();
    HugeHeapGrowth(const HugeHeapGrowth &) = delete;
    HugeHeapGrowth &operator=(const HugeHeapGrowth &) = delete;

private:
    bool grown = false;
};

// A standard allocator for large tables: a piece of a huge page or more is
// taken from allocateHugePages, so that the table costs no page faults as it
// is filled; a piece of PopulatedBytes or more has a mapping of its own,
// populated at once (one call instead of a fault a page). Smaller pieces
// come from the heap.
template <class T> class HugePageAllocator
{
public:
    using value_type = T;

    static constexpr std::size_t HugePageBytes = std::size_t(2) << 20;
    static constexpr std::size_t PopulatedBytes = std::size_t(64) << 10;

    HugePageAllocator() noexcept = default;
    template <class U> HugePageAllocator(const HugePageAllocator<U> &) noexcept { }

    T *allocate(std::size_t count)
    {
        if (count > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bytes = count * sizeof(T);
        if (bytes < PopulatedBytes)
            return static_cast<T *>(::operator new(bytes));
        if (bytes < HugePageBytes) {
            void *pieces = allocatePages(bytes);
            populate(pieces, bytes);
            return static_cast<T *>(pieces);
        }
        return static_cast<T *>(allocateHugePages(bytes));
    }
    void deallocate(T *pieces, std::size_t count) noexcept
    {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < PopulatedBytes)
            ::operator delete(pieces);
        else if (bytes < HugePageBytes)
            freePages(pieces, bytes);
        else
            freeHugePages(pieces, bytes);
    }

    template <class U> bool operator==(const HugePageAllocator<U> &) const noexcept { return true; }
};

} // namespace platform::objstream
