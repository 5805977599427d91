#include "platform/objstream/HugePageAllocator.h"

#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace platform::objstream {

void *allocateHugePages(std::size_t bytes)
{
    constexpr std::size_t page = HugePageAllocator<char>::HugePageBytes;
    if (bytes > std::size_t(-1) - page)
        throw std::bad_alloc();
    const std::size_t rounded = (bytes + page - 1) / page * page;
    void *pieces = nullptr;
    if (posix_memalign(&pieces, page, rounded) != 0)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(pieces, rounded, MADV_HUGEPAGE);
#endif
    return pieces;
}

} // namespace platform::objstream
