#include "platform/objstream/RecordArena.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define FV_ARENA_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FV_ARENA_POISONS 1
#endif
#endif

#ifdef FV_ARENA_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace platform::objstream {

RecordArena::Hold RecordArena::create()
{
    return Hold(new RecordArena());
}

RecordArena::~RecordArena()
{
    for (void *block : blocks)
        std::free(block);
}

void *RecordArena::allocate(std::size_t bytes, std::size_t align)
{
    const std::uintptr_t at = (std::uintptr_t(next) + (align - 1)) & ~std::uintptr_t(align - 1);
    if (at <= std::uintptr_t(end) && bytes <= std::uintptr_t(end) - at && next) {
        next = reinterpret_cast<char *>(at + bytes);
        ++handedOut;
        return reinterpret_cast<void *>(at);
    }
    return allocateFar(bytes, align);
}

void *RecordArena::allocateFar(std::size_t bytes, std::size_t align)
{
    // Blocks double from a small first one, so that a small read (a
    // settings file) keeps little; a piece larger than a quarter of the
    // block it would start gets a block of its own, so that the current
    // block's tail is kept for the pieces after it.
    const std::size_t blockBytes = std::clamp(reserved, FirstBlockBytes, BlockBytes);
    const bool ownBlock = bytes > blockBytes / 4;
    const std::size_t size = ownBlock ? bytes : blockBytes;
    // Room first, so that the block cannot be lost once taken.
    if (blocks.size() == blocks.capacity())
        blocks.reserve(2 * blocks.size() + 8);
    void *block = std::malloc(size);
    if (!block)
        throw std::bad_alloc();
    blocks.push_back(block);
    reserved += size;
    char *start = static_cast<char *>(block);
    if (!ownBlock) {
        next = start + bytes;
        end = start + size;
    }
    // malloc's alignment covers every alignment allocate() takes.
    (void)align;
    ++handedOut;
    return start;
}

void RecordArena::release(void *piece, std::size_t bytes) noexcept
{
#ifdef FV_ARENA_POISONS
    // A record used after its release is then reported as such.
    if (piece)
        ASAN_POISON_MEMORY_REGION(piece, bytes);
#else
    (void)piece;
    (void)bytes;
#endif
    if (holds.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

void RecordArena::releaseCreator() noexcept
{
    const std::int64_t change = handedOut - CreatorBias;
    if (holds.fetch_add(change, std::memory_order_acq_rel) + change == 0)
        delete this;
}

} // namespace platform::objstream
