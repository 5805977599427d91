/*
 * Sends the test program's global operator new and delete through malloc and free, with a switch
 * that makes allocations fail on purpose. The throwing forms of new go through allocateOrThrow,
 * which turns a null from allocate into std::bad_alloc; the nothrow forms call allocate directly
 * and are exempt from counting. The counter and limit are shared by all threads, so allocations on
 * other threads count too while armed.
 */
#include "FailingAllocator.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> armed { false };
std::atomic<long> asked { 0 };
std::atomic<long> failFrom { 0 };

void *allocate(std::size_t size, std::size_t alignment = 0, bool mayFail = true)
{
    if (mayFail && armed.load(std::memory_order_relaxed)) {
        // Counting starts at 1. After arm(3) the first two requests succeed, and the third and all
        // later ones return null.
        const long n = ++asked;
        const long from = failFrom.load(std::memory_order_relaxed);
        if (from > 0 && n >= from)
            return nullptr;
    }
    // malloc may answer a request for 0 bytes with null, which would look like a failure; operator
    // new must return a pointer.
    if (size == 0)
        size = 1;
    // aligned_alloc wants a size that is a multiple of the alignment, so 100 bytes at alignment 64
    // become 128.
    if (alignment > alignof(std::max_align_t))
        return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    return std::malloc(size);
}

void *allocateOrThrow(std::size_t size, std::size_t alignment = 0)
{
    if (void *p = allocate(size, alignment))
        return p;
    throw std::bad_alloc();
}

} // namespace

namespace alloctest {

void arm(long failing)
{
    asked = 0;
    failFrom = failing;
    // Set last, so counting begins only once the counter and limit are in place.
    armed = true;
}

long disarm()
{
    armed = false;
    failFrom = 0;
    return asked;
}

} // namespace alloctest

void *operator new(std::size_t size)
{
    return allocateOrThrow(size);
}
void *operator new[](std::size_t size)
{
    return allocateOrThrow(size);
}
void *operator new(std::size_t size, std::align_val_t alignment)
{
    return allocateOrThrow(size, std::size_t(alignment));
}
void *operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocateOrThrow(size, std::size_t(alignment));
}
// Asked for by code that copes with a null (a sort's scratch buffer, which
// then sorts in place): never failed, so that a failure counted is one the
// program must report.
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    return allocate(size, 0, false);
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    return allocate(size, 0, false);
}
void *operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept
{
    return allocate(size, std::size_t(alignment), false);
}
void *operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept
{
    return allocate(size, std::size_t(alignment), false);
}

// free takes back memory from both malloc and aligned_alloc, so every form of delete can be the
// same.
void operator delete(void *p) noexcept
{
    std::free(p);
}
void operator delete[](void *p) noexcept
{
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void *p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void *p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void *p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void *p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}
void operator delete[](void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}
