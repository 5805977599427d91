#pragma once

#include <cstddef>
#include <new>

namespace platform::objstream {

// Whether the pages of a mapping are taken at once or at their first touch.
enum class Populate { Now, OnTouch };

// `bytes` rounded up to whole huge pages, at a huge page's alignment, mapped
// from the kernel and marked for huge pages. Populated now, its pages are
// taken in one call instead of a page fault a page, before the mark (which
// the kernel may then act on later, without holding up the caller); for
// memory that may never be touched whole, OnTouch leaves them to the
// first touch (a fault a huge page where the kernel has them). Given back
// with freeHugePages. Throws std::bad_alloc.
void *allocateHugePages(std::size_t bytes, Populate populate = Populate::Now);
// Gives back what allocateHugePages(bytes) gave, or whole huge pages of it
// (from a multiple of a huge page within it).
void freeHugePages(void *pieces, std::size_t bytes) noexcept;

// Takes the whole small pages within `bytes` from `pieces` on (fresh memory
// from the heap, about to be written) in one call instead of a page fault a
// page. Memory already in use keeps what it holds.
void populate(void *pieces, std::size_t bytes) noexcept;

// A standard allocator for large tables: a piece of a huge page or more is
// taken from allocateHugePages, so that the table costs no page faults as it
// is filled. Smaller pieces come from the heap.
template <class T> class HugePageAllocator
{
public:
    using value_type = T;

    static constexpr std::size_t HugePageBytes = std::size_t(2) << 20;

    HugePageAllocator() noexcept = default;
    template <class U> HugePageAllocator(const HugePageAllocator<U> &) noexcept { }

    T *allocate(std::size_t count)
    {
        if (count > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bytes = count * sizeof(T);
        if (bytes < HugePageBytes)
            return static_cast<T *>(::operator new(bytes));
        return static_cast<T *>(allocateHugePages(bytes));
    }
    void deallocate(T *pieces, std::size_t count) noexcept
    {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < HugePageBytes)
            ::operator delete(pieces);
        else
            freeHugePages(pieces, bytes);
    }

    template <class U> bool operator==(const HugePageAllocator<U> &) const noexcept { return true; }
};

} // namespace platform::objstream
