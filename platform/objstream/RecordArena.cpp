#include "platform/objstream/RecordArena.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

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

// Fresh memory costs the kernel's work of finding and clearing its pages:
// in a large read, a large part of the time its records take to build,
// even with the pages populated at once (allocateHugePages). So the
// full-size blocks of a large read are mapped and populated on a thread of
// their own, one ahead of the reader, which takes them ready. The reader
// never waits for the thread: with no block ready, it maps one itself.
class RecordArena::BlockPrefetch
{
public:
    // Null where no thread can be started.
    static std::unique_ptr<BlockPrefetch> start()
    {
        try {
            auto prefetch = std::make_unique<BlockPrefetch>();
            prefetch->worker = std::thread(&BlockPrefetch::run, prefetch.get());
            return prefetch;
        } catch (...) {
            return nullptr;
        }
    }

    // Stops the thread; a block not taken goes back to the heap.
    ~BlockPrefetch()
    {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        if (worker.joinable())
            worker.join();
        freeHugePages(ready, BlockBytes);
    }

    // A block of BlockBytes, touched; null when none is ready. With
    // `another`, the thread goes on to make the next one ready.
    void *take(bool another)
    {
        void *block = nullptr;
        {
            const std::lock_guard lock(mutex);
            block = std::exchange(ready, nullptr);
            wanted = another;
        }
        if (another)
            changed.notify_all();
        return block;
    }

private:
    void run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return stopping || (wanted && !ready); });
            if (stopping)
                return;
            wanted = false;
            lock.unlock();
            void *block = newBlock(BlockBytes);
            lock.lock();
            // Out of memory: the reader's own allocation reports it.
            if (!block)
                return;
            ready = block;
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    void *ready = nullptr; // the block made ready, until taken
    bool wanted = true; // whether the reader wants a block made ready
    bool stopping = false;
    std::thread worker;
};

// Full-size blocks of arenas gone, kept for the next large read (the next
// file opened): a block taken again is resident already and costs no page
// faults, where a fresh one costs one a page. Kept blocks stay resident; on
// some machines, writing to pages lent back to the kernel (MADV_FREE) costs
// as much as faulting them in.
class RecordArena::SpareBlocks
{
public:
    static SpareBlocks &instance()
    {
        // Never destroyed: arenas may go at exit, after statics.
        static SpareBlocks *const spare = new SpareBlocks();
        return *spare;
    }

    // Keeps `block` (of BlockBytes), or frees it when enough are kept.
    void give(void *block) noexcept
    {
        {
            const std::lock_guard lock(mutex);
            if (kept.size() < Kept && kept.size() < kept.capacity()) {
                kept.push_back(block);
                return;
            }
        }
        freeHugePages(block, BlockBytes);
    }

    // A kept block; null when none is kept.
    void *take() noexcept
    {
        void *block = nullptr;
        {
            const std::lock_guard lock(mutex);
            if (kept.empty())
                return nullptr;
            block = kept.back();
            kept.pop_back();
        }
#ifdef FV_ARENA_POISONS
        ASAN_UNPOISON_MEMORY_REGION(block, BlockBytes);
#endif
        return block;
    }

    std::size_t size() noexcept
    {
        const std::lock_guard lock(mutex);
        return kept.size();
    }

    void freeAll() noexcept
    {
        std::vector<void *> freed;
        {
            const std::lock_guard lock(mutex);
            freed.swap(kept);
            try {
                kept.reserve(Kept);
            } catch (const std::bad_alloc &) {
                // Reserved again at the next give, which may then allocate.
            }
        }
        for (void *block : freed) {
#ifdef FV_ARENA_POISONS
            ASAN_UNPOISON_MEMORY_REGION(block, BlockBytes);
#endif
            freeHugePages(block, BlockBytes);
        }
    }

private:
    // 256 MiB: the records of a data file several times the largest met.
    static constexpr std::size_t Kept = 128;

    SpareBlocks()
    {
        kept.reserve(Kept);
    }

    std::mutex mutex;
    std::vector<void *> kept;
};

RecordArena::Hold RecordArena::create()
{
    return Hold(new RecordArena());
}

RecordArena::RecordArena() = default;

RecordArena::~RecordArena()
{
    for (const auto &[block, bytes] : blocks) {
        if (bytes == BlockBytes)
            SpareBlocks::instance().give(block);
        else
            freePages(block, bytes);
    }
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
    if (ownBlock && bytes > std::size_t(-1) - HeaderBytes)
        throw std::bad_alloc();
    const std::size_t size = ownBlock ? HeaderBytes + bytes : blockBytes;
    // Room first, so that the block cannot be lost once taken.
    if (blocks.size() == blocks.capacity())
        blocks.reserve(2 * blocks.size() + 8);
    void *block = takeBlock(size);
    if (!block)
        throw std::bad_alloc();
    blocks.push_back({ block, size });
    reserved += size;
    *static_cast<RecordArena **>(block) = this;
    // The header's size is the largest alignment allocate() takes.
    char *start = static_cast<char *>(block) + HeaderBytes;
    if (!ownBlock) {
        next = start + bytes;
        end = static_cast<char *>(block) + size;
    }
    (void)align;
    ++handedOut;
    return start;
}

void *RecordArena::takeBlock(std::size_t bytes)
{
    if (bytes != BlockBytes)
        return newBlock(bytes);
    if (void *block = SpareBlocks::instance().take())
        return block;
    // A read that has come to full-size blocks is a large one.
    if (!prefetch && !prefetchTried) {
        prefetchTried = true;
        prefetch = BlockPrefetch::start();
    }
    if (prefetch) {
        if (void *block = prefetch->take(needsAnotherBlock()))
            return block;
    }
    return newBlock(bytes);
}

bool RecordArena::needsAnotherBlock() const
{
    // What the read will still take, at the rate it has taken blocks so far
    // for the input it has read: more than the block being taken (nearly
    // all of `reserved` is in use when a block is taken).
    if (!progress.known())
        return true;
    return progress.reaches(double(reserved), double(reserved) + double(BlockBytes));
}

void *RecordArena::newBlock(std::size_t bytes) noexcept
{
    if (bytes == BlockBytes) {
        try {
            return allocateHugePages(bytes);
        } catch (const std::bad_alloc &) {
            return nullptr;
        }
    }
    void *block = nullptr;
    try {
        block = allocateAlignedPages(bytes);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    // Every block is filled: its pages are taken at once.
    populate(block, bytes);
    return block;
}

std::size_t RecordArena::spareBytes() noexcept
{
    return SpareBlocks::instance().size() * BlockBytes;
}

void RecordArena::giveBackSpare() noexcept
{
    SpareBlocks::instance().freeAll();
}

void giveBackFreeMemory() noexcept
{
    RecordArena::giveBackSpare();
#ifdef __GLIBC__
    // The heap's free pages, those between its chunks in use too.
    malloc_trim(0);
#endif
}

RecordArena &RecordArena::current()
{
    if (!scoped)
        throw std::logic_error("an arena allocation outside any arena's scope");
    return *scoped;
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
    prefetch.reset();
    const std::int64_t change = handedOut - CreatorBias;
    if (holds.fetch_add(change, std::memory_order_acq_rel) + change == 0)
        delete this;
}

} // namespace platform::objstream
