#pragma once

#include "platform/objstream/HugePageAllocator.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace platform::objstream {

// How far a read has come through its input, for what grows with it.
struct ReadProgress
{
    std::uint64_t done = 0;
    std::uint64_t total = 0;

    bool known() const noexcept { return done > 0; }
    // Whether something that has come to `sofar` with the read, growing as
    // it has so far, comes to `wanted` by the end of the read.
    bool reaches(double sofar, double wanted) const noexcept
    {
        return known() && sofar * double(total) >= wanted * double(done);
    }
};

// Memory for what one read builds (records, their control blocks, record
// batches and lists), taken from the heap in large blocks and handed out in
// order. A large data file holds about a million records: one bump of a
// pointer each, instead of a heap allocation each, and at the end one free
// a block instead of one a record.
//
// Each piece handed out holds the arena, and so does its creator; the arena
// gives back its blocks when the last hold goes, so records may outlive the
// read that built them. A released piece is not reused: the arena lives as
// long as the longest-lived of its records. Its full-size blocks are kept
// for the arenas after it, up to a bound; the others go back to the heap.
//
// Pieces are handed out on one thread (the reader's); they may be released
// on any, and so may the creator's hold once the pieces have stopped.
//
// Every block starts at a multiple of its largest size, with its arena in
// its first bytes: a piece finds its arena from its own address, so that the
// control block of a record need not keep it (a record's allocator is empty).
class RecordArena
{
public:
    // Gives up the creator's hold, once the arena hands out no more: on the
    // thread that allocated, or on one that thread handed the arena to.
    struct Release
    {
        void operator()(RecordArena *arena) const noexcept { arena->releaseCreator(); }
    };
    using Hold = std::unique_ptr<RecordArena, Release>;

    // A new arena, with the caller's hold.
    static Hold create();

    RecordArena(const RecordArena &) = delete;
    RecordArena &operator=(const RecordArena &) = delete;

    // `bytes` at `align` (a power of two, at most alignof(std::max_align_t)),
    // with a hold of their own. Throws std::bad_alloc.
    void *allocate(std::size_t bytes, std::size_t align);
    // Gives up a piece's hold, once the piece is no longer used. The last
    // hold given up deletes the arena.
    void release(void *piece, std::size_t bytes) noexcept;

    // What the arena has taken from the heap.
    std::size_t reservedBytes() const { return reserved; }
    // What the arenas gone have kept for the arenas after them.
    static std::size_t spareBytes() noexcept;
    // Gives what the arenas gone have kept back to the system: once the
    // society they held is closed, the program's memory is what it was
    // before it was opened.
    static void giveBackSpare() noexcept;

    // How far the read that fills the arena has come through its input, on
    // the allocating thread: so that no block is made ready that the read
    // will not need.
    void setProgress(ReadProgress now) noexcept { progress = now; }

    // The arena that handed out `piece` (its start).
    static RecordArena &of(const void *piece) noexcept
    {
        const std::uintptr_t block = std::uintptr_t(piece) & ~std::uintptr_t(BlockBytes - 1);
        return **reinterpret_cast<RecordArena *const *>(block);
    }

    // While it lives, the arena this thread's ArenaAllocators take from.
    class Scope
    {
    public:
        explicit Scope(RecordArena &arena) noexcept
            : outer(std::exchange(scoped, &arena))
        {
        }
        ~Scope() { scoped = outer; }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        RecordArena *outer;
    };
    // The innermost scope's arena; throws std::logic_error outside any.
    static RecordArena &current();

private:
    class BlockPrefetch;
    class SpareBlocks;

    static constexpr std::size_t FirstBlockBytes = std::size_t(16) << 10;
    // A huge page: a full-size block is mapped and populated at once
    // (allocateHugePages) instead of costing a page fault a small page.
    static constexpr std::size_t BlockBytes = HugePageAllocator<char>::HugePageBytes;
    // Where a block's pieces start: after its arena, at the largest alignment.
    static constexpr std::size_t HeaderBytes = alignof(std::max_align_t);

    static inline thread_local RecordArena *scoped = nullptr;

    RecordArena();
    ~RecordArena();

    void *allocateFar(std::size_t bytes, std::size_t align);
    void *takeBlock(std::size_t bytes);
    // A block of `bytes` from the heap, at a multiple of BlockBytes; null
    // when there is no memory for it.
    static void *newBlock(std::size_t bytes) noexcept;
    // Whether the read, as far as its progress tells, needs a full-size
    // block after the one it takes now.
    bool needsAnotherBlock() const;
    void releaseCreator() noexcept;

    // The allocating thread counts the pieces it hands out without
    // synchronising (a piece is one pointer bump); `holds` starts at a bias
    // that no count of pieces reaches and loses one for each piece
    // released, so it cannot reach zero while the creator holds on. The
    // creator's release trades the bias for the count of pieces, leaving
    // the pieces still held.
    static constexpr std::int64_t CreatorBias = std::int64_t(1) << 62;
    std::atomic<std::int64_t> holds { CreatorBias };
    std::int64_t handedOut = 0;
    std::vector<std::pair<void *, std::size_t>> blocks; // and their sizes
    // Full-size blocks made ready on a thread of its own, once a read has
    // shown itself large; stopped with the creator's hold.
    std::unique_ptr<BlockPrefetch> prefetch;
    bool prefetchTried = false;
    char *next = nullptr;
    char *end = nullptr;
    std::size_t reserved = 0;
    ReadProgress progress;
};

// A standard allocator over the arena of the innermost RecordArena::Scope,
// for std::allocate_shared and the control blocks of std::shared_ptr. Empty:
// a piece is given back to the arena it came from, found from its address.
template <class T> class ArenaAllocator
{
public:
    using value_type = T;

    ArenaAllocator() noexcept = default;
    template <class U> ArenaAllocator(const ArenaAllocator<U> &) noexcept { }

    T *allocate(std::size_t count)
    {
        if (count > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T *>(RecordArena::current().allocate(count * sizeof(T), alignof(T)));
    }
    void deallocate(T *pieces, std::size_t count) noexcept
    {
        RecordArena::of(pieces).release(pieces, count * sizeof(T));
    }

    template <class U> bool operator==(const ArenaAllocator<U> &) const noexcept { return true; }
};

// std::allocate_shared<T>(args...) in `arena`: the record and its control
// block in one piece.
template <class T, class... Args> std::shared_ptr<T> allocateShared(RecordArena &arena, Args &&...args)
{
    const RecordArena::Scope scope(arena);
    return std::allocate_shared<T>(ArenaAllocator<T>(), std::forward<Args>(args)...);
}

// Gives the system back what the process keeps for the next large read:
// the arenas' kept blocks, and the heap's free pages. For the end of a
// society's use (its file closed).
void giveBackFreeMemory() noexcept;

} // namespace platform::objstream
