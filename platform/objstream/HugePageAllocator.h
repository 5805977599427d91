#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

namespace platform::objstream {

// `bytes` rounded up to whole huge pages, at a huge page's alignment and
// marked for huge pages; freed with std::free. Throws std::bad_alloc.
void *allocateHugePages(std::size_t bytes);

// A standard allocator for large tables: a piece of a huge page or more is
// taken at a huge page's alignment and marked for huge pages, so that the
// kernel can back it with them and its first touch costs one page fault a
// huge page instead of one a small page. Smaller pieces come from the heap.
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
        if (count * sizeof(T) < HugePageBytes)
            ::operator delete(pieces);
        else
            std::free(pieces);
    }

    template <class U> bool operator==(const HugePageAllocator<U> &) const noexcept { return true; }
};

} // namespace platform::objstream
