#include "platform/objstream/HugePageAllocator.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define FV_HUGE_PAGES_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FV_HUGE_PAGES_SANITIZED 1
#endif
#endif

#ifdef FV_HUGE_PAGES_SANITIZED
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace platform::objstream {

namespace {

constexpr std::size_t HugePage = HugePageAllocator<char>::HugePageBytes;

std::size_t roundedUp(std::size_t bytes)
{
    return (bytes + HugePage - 1) / HugePage * HugePage;
}

} // namespace

// Fresh memory costs a page fault at the first touch of each small page,
// and on these machines the kernel's entry and exit is most of a fault's
// cost; populating a mapping takes its pages in one call. Huge pages are
// asked for only after that: asked for first, the call would wait for the
// kernel to find or compact them, which takes from nothing to far longer
// than the small pages, depending on what the machine has free.
void *allocateHugePages(std::size_t bytes, Populate populate)
{
    if (bytes > std::size_t(-1) - 2 * HugePage)
        throw std::bad_alloc();
    const std::size_t rounded = roundedUp(bytes);
    // Mapped with a huge page to spare, then trimmed to a huge page's
    // alignment at both ends.
    void *mapped
        = mmap(nullptr, rounded + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = std::uintptr_t(mapped);
    const std::uintptr_t aligned = (start + HugePage - 1) & ~std::uintptr_t(HugePage - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    if (const std::uintptr_t tail = start + HugePage - aligned; tail > 0)
        munmap(reinterpret_cast<void *>(aligned + rounded), tail);
    auto *pieces = reinterpret_cast<void *>(aligned);
#ifdef MADV_POPULATE_WRITE
    // Older kernels refuse it; the pages then come at their first touch.
    if (populate == Populate::Now)
        madvise(pieces, rounded, MADV_POPULATE_WRITE);
#endif
#ifdef MADV_HUGEPAGE
    madvise(pieces, rounded, MADV_HUGEPAGE);
#endif
#ifdef FV_HUGE_PAGES_SANITIZED
    // What the pieces point to is reachable, for the leak checker: each huge
    // page on its own, as each may be given back on its own.
    for (std::size_t at = 0; at < rounded; at += HugePage)
        __lsan_register_root_region(static_cast<char *>(pieces) + at, HugePage);
#endif
    return pieces;
}

void populate(void *pieces, std::size_t bytes) noexcept
{
#ifdef MADV_POPULATE_WRITE
    static const auto smallPage = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (std::uintptr_t(pieces) + smallPage - 1) & ~(smallPage - 1);
    const std::uintptr_t last = (std::uintptr_t(pieces) + bytes) & ~(smallPage - 1);
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_POPULATE_WRITE);
#else
    (void)pieces;
    (void)bytes;
#endif
}

void freeHugePages(void *pieces, std::size_t bytes) noexcept
{
    if (!pieces)
        return;
    const std::size_t rounded = roundedUp(bytes);
#ifdef FV_HUGE_PAGES_SANITIZED
    for (std::size_t at = 0; at < rounded; at += HugePage)
        __lsan_unregister_root_region(static_cast<char *>(pieces) + at, HugePage);
    // The next mapping at these addresses starts clean.
    ASAN_UNPOISON_MEMORY_REGION(pieces, rounded);
#endif
    munmap(pieces, rounded);
}

} // namespace platform::objstream
