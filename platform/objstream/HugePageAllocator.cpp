#include "platform/objstream/HugePageAllocator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <thread>

#include <malloc.h>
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

// Populating a large mapping is the kernel clearing its pages, most of the
// time fresh to the machine too: shared by a few threads, each a run of
// whole huge pages, the caller's the first.
void populateHugePages(char *pieces, std::size_t bytes) noexcept
{
#ifdef MADV_POPULATE_WRITE
    constexpr std::size_t SharedFrom = std::size_t(8) << 20;
    constexpr std::size_t MostThreads = 4;
    const std::size_t pages = bytes / HugePage;
    const std::size_t threads = bytes < SharedFrom ? 1 : std::min(MostThreads, pages);
    std::array<std::thread, MostThreads> helpers;
    std::size_t own = bytes;
    for (std::size_t i = 1; i < threads; ++i) {
        const std::size_t first = pages * i / threads * HugePage;
        const std::size_t last = pages * (i + 1) / threads * HugePage;
        own = std::min(own, first);
        try {
            helpers[i] = std::thread([=] { madvise(pieces + first, last - first, MADV_POPULATE_WRITE); });
        } catch (...) {
            // No thread: this run is the caller's too.
            madvise(pieces + first, last - first, MADV_POPULATE_WRITE);
        }
    }
    // Older kernels refuse it; the pages then come at their first touch.
    madvise(pieces, own, MADV_POPULATE_WRITE);
    for (std::thread &helper : helpers) {
        if (helper.joinable())
            helper.join();
    }
#else
    (void)pieces;
    (void)bytes;
#endif
}

} // namespace

// Fresh memory costs a page fault at the first touch of each small page,
// and on these machines the first touch of each small page from the
// program costs as much again, even once the kernel has populated it. Huge
// pages, asked for before the pages are taken, cost one of each a huge
// page instead: the kernel's clearing of them is what is left.
namespace {

// `length` bytes (whole small pages) of a mapping of their own from a
// multiple of a huge page: mapped with a huge page to spare, then trimmed at
// both ends.
void *mapAligned(std::size_t length)
{
    void *mapped
        = mmap(nullptr, length + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = std::uintptr_t(mapped);
    const std::uintptr_t aligned = (start + HugePage - 1) & ~std::uintptr_t(HugePage - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    if (const std::uintptr_t tail = start + HugePage - aligned; tail > 0)
        munmap(reinterpret_cast<void *>(aligned + length), tail);
    return reinterpret_cast<void *>(aligned);
}

} // namespace

void *allocateHugePages(std::size_t bytes, Populate populate)
{
    if (bytes > std::size_t(-1) - 2 * HugePage)
        throw std::bad_alloc();
    const std::size_t rounded = roundedUp(bytes);
    void *pieces = mapAligned(rounded);
#ifdef MADV_HUGEPAGE
    madvise(pieces, rounded, MADV_HUGEPAGE);
#endif
    if (populate == Populate::Now)
        populateHugePages(static_cast<char *>(pieces), rounded);
#ifdef FV_HUGE_PAGES_SANITIZED
    // What the pieces point to is reachable, for the leak checker: each huge
    // page on its own, as each may be given back on its own.
    for (std::size_t at = 0; at < rounded; at += HugePage)
        __lsan_register_root_region(static_cast<char *>(pieces) + at, HugePage);
#endif
    return pieces;
}

void *allocatePages(std::size_t bytes)
{
#ifdef FV_HUGE_PAGES_SANITIZED
    // From the sanitizer's heap, which checks every access to them.
    void *pieces = std::malloc(std::max<std::size_t>(bytes, 1));
    if (!pieces)
        throw std::bad_alloc();
    return pieces;
#else
    void *pieces = mmap(
        nullptr, std::max<std::size_t>(bytes, 1), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pieces == MAP_FAILED)
        throw std::bad_alloc();
    return pieces;
#endif
}

void freePages(void *pieces, std::size_t bytes) noexcept
{
    if (!pieces)
        return;
#ifdef FV_HUGE_PAGES_SANITIZED
    (void)bytes;
    std::free(pieces);
#else
    munmap(pieces, std::max<std::size_t>(bytes, 1));
#endif
}

void *allocateAlignedPages(std::size_t bytes)
{
#ifdef FV_HUGE_PAGES_SANITIZED
    // From the sanitizer's heap, which checks every access to them.
    void *pieces = nullptr;
    if (posix_memalign(&pieces, HugePage, std::max<std::size_t>(bytes, 1)) != 0)
        throw std::bad_alloc();
    return pieces;
#else
    static const auto smallPage = std::size_t(sysconf(_SC_PAGESIZE));
    if (bytes > std::size_t(-1) - 2 * HugePage)
        throw std::bad_alloc();
    return mapAligned((std::max<std::size_t>(bytes, 1) + smallPage - 1) / smallPage * smallPage);
#endif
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

#if defined(__GLIBC__) && !defined(FV_HUGE_PAGES_SANITIZED) && defined(MADV_HUGEPAGE)
#define FV_HUGE_HEAP 1
#endif

#ifdef FV_HUGE_HEAP
namespace {

// The C library's own pad of a growth of the heap (mallopt(3)).
constexpr int UsualHeapPad = 128 << 10;
// The largest pad asked for: more than the largest data file.
constexpr std::size_t MostHeapPad = std::size_t(512) << 20;

std::mutex heapMutex;
int heapGrowths = 0; // those living

} // namespace
#endif

HugeHeapGrowth::HugeHeapGrowth(std::size_t streamBytes) noexcept
{
#ifdef FV_HUGE_HEAP
    if (streamBytes < LargeStreamBytes)
        return;
    const std::lock_guard lock(heapMutex);
    // Each growth of the heap adds the pad: a growth now, forced by pieces
    // that do not fit in what the heap has free at its top, brings the pad
    // in one piece of address space, which can then be marked. The pieces
    // go back to the top at once.
    if (mallopt(M_TOP_PAD, int(std::min(roundedUp(streamBytes), MostHeapPad))) != 1)
        return;
    ++heapGrowths;
    grown = true;
    const auto before = std::uintptr_t(sbrk(0));
    std::array<void *, 8> pieces {};
    for (void *&piece : pieces) {
        if (std::uintptr_t(sbrk(0)) != before)
            break;
        piece = std::malloc(std::size_t(64) << 10);
    }
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
        std::free(*piece);
    const auto after = std::uintptr_t(sbrk(0));
    const std::uintptr_t first = (before + HugePage - 1) & ~std::uintptr_t(HugePage - 1);
    const std::uintptr_t last = after & ~std::uintptr_t(HugePage - 1);
    if (after > before && last > first) {
        madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
        // Below the first huge page the heap fills first, in small pages:
        // taken in one call.
        populate(reinterpret_cast<void *>(before), first - before);
    }
#else
    (void)streamBytes;
#endif
}

HugeHeapGrowth::~HugeHeapGrowth()
{
#ifdef FV_HUGE_HEAP
    if (!grown)
        return;
    const std::lock_guard lock(heapMutex);
    // What the heap has not used of the pad goes back at its next trim.
    if (--heapGrowths == 0)
        mallopt(M_TOP_PAD, UsualHeapPad);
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
