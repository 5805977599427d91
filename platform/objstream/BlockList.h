#pragma once

#include "platform/objstream/HugePageAllocator.h"
#include "platform/objstream/RecordArena.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::objstream {

// A table that grows in blocks of a fixed size: nothing it holds is moved
// or copied as it grows, there is no doubling peak, and an element is found
// by a shift and a mask. A block takes about 256 KB, and its elements are
// built as they are added: a block has a mapping of its own
// (allocatePages, never the heap's, which a large read grows in huge
// pages), whose pages count as resident only once written and go back to
// the system with the table, so that the tables of a large read leave room for what
// the loaded file builds next. Once the read's progress tells the table it
// will fill a huge page's worth of blocks more, those blocks are taken
// together in a huge page (one page fault instead of 512, where the kernel
// has huge pages); a block taken alone is populated a piece of 64 KiB at a
// time as it is filled (one call instead of a fault a page, and never more
// than a piece beyond what the table holds). The table's first block starts
// with a page taken at its first touch and pieces doubling from there, so
// that a small read (a settings file) takes only the pages it fills.
template <class T> class BlockList
{
public:
    BlockList() = default;
    explicit BlockList(const ReadProgress &progress)
        : progress(&progress)
    {
    }
    BlockList(const BlockList &) = delete;
    BlockList &operator=(const BlockList &) = delete;
    ~BlockList() { clear(); }

    std::size_t size() const { return count; }
    const T &operator[](std::size_t index) const { return blocks[index >> BlockBits][index & BlockMask]; }
    T &operator[](std::size_t index) { return blocks[index >> BlockBits][index & BlockMask]; }

    template <class V> void push_back(V &&value)
    {
        if ((count & BlockMask) == 0 && count >> BlockBits == blocks.size())
            addBlock();
        T *at = blocks[count >> BlockBits] + (count & BlockMask);
        if (reinterpret_cast<char *>(at + 1) > populatedEnd)
            populateAhead();
        ::new (static_cast<void *>(at)) T(std::forward<V>(value));
        ++count;
    }
    void append(const T *first, std::size_t length)
    {
        for (std::size_t i = 0; i < length; ++i)
            push_back(first[i]);
    }
    void clear() noexcept
    {
        if constexpr (!std::is_trivially_destructible_v<T>) {
            for (std::size_t i = 0; i < count; ++i)
                (*this)[i].~T();
        }
        for (void *piece : owned)
            freePages(piece, BlockBytes);
        owned.clear();
        for (void *region : regions)
            freeHugePages(region, RegionBlocks * BlockBytes);
        regions.clear();
        blocks.clear();
        regionLeft = 0;
        populatedEnd = nullptr;
        blockEnd = nullptr;
        count = 0;
    }

private:
    static constexpr int BlockBits = std::bit_width((std::size_t(256) << 10) / sizeof(T)) - 1;
    static constexpr std::size_t BlockSize = std::size_t(1) << BlockBits;
    static constexpr std::size_t BlockMask = BlockSize - 1;
    static constexpr std::size_t BlockBytes = BlockSize * sizeof(T);
    static constexpr std::size_t RegionBlocks = HugePageAllocator<T>::HugePageBytes / BlockBytes;
    static constexpr std::size_t PopulatedPiece = std::size_t(64) << 10;
    static constexpr std::size_t FirstPiece = std::size_t(4) << 10;

    // Throws std::bad_alloc, leaving the table as it was.
    void addBlock()
    {
        if (blocks.size() == blocks.capacity())
            blocks.reserve(std::max<std::size_t>(16, 2 * blocks.size()));
        if (owned.size() == owned.capacity())
            owned.reserve(std::max<std::size_t>(16, 2 * owned.size()));
        if (regionLeft == 0 && progress
            && progress->reaches(double(count), double(count + RegionBlocks * BlockSize))) {
            if (regions.size() == regions.capacity())
                regions.reserve(std::max<std::size_t>(16, 2 * regions.size()));
            // The projection may overshoot at the end of the read: the
            // region's pages come as its blocks are filled.
            regionNext = static_cast<T *>(allocateHugePages(RegionBlocks * BlockBytes, Populate::OnTouch));
            regions.push_back(regionNext);
            regionLeft = RegionBlocks;
        }
        if (regionLeft > 0) {
            blocks.push_back(regionNext);
            // A huge page's blocks come with its fault.
            populatedEnd = blockEnd = reinterpret_cast<char *>(regionNext + BlockSize);
            regionNext += BlockSize;
            --regionLeft;
            return;
        }
        void *block = allocatePages(BlockBytes);
        owned.push_back(block);
        blocks.push_back(static_cast<T *>(block));
        populatedEnd = static_cast<char *>(block);
        blockEnd = populatedEnd + BlockBytes;
        nextPiece = blocks.size() == 1 ? 0 : PopulatedPiece;
    }

    // The next piece of the block being filled.
    void populateAhead() noexcept
    {
        if (nextPiece == 0) {
            // The first page comes with its first touch.
            populatedEnd += std::min<std::size_t>(FirstPiece, std::size_t(blockEnd - populatedEnd));
            nextPiece = FirstPiece;
            return;
        }
        const std::size_t piece = std::min<std::size_t>(nextPiece, std::size_t(blockEnd - populatedEnd));
        populate(populatedEnd, piece);
        populatedEnd += piece;
        nextPiece = std::min(2 * nextPiece, PopulatedPiece);
    }

    const ReadProgress *progress = nullptr;
    std::vector<T *> blocks; // of BlockSize elements each, the first `count` of them built
    std::vector<void *> owned; // blocks taken alone (allocatePages)
    std::vector<void *> regions; // huge pages of blocks (allocateHugePages)
    T *regionNext = nullptr; // the next block of the huge page being used, if any
    // Of the last block: the end of its pages populated, and its end.
    char *populatedEnd = nullptr;
    char *blockEnd = nullptr;
    std::size_t regionLeft = 0;
    std::size_t nextPiece = PopulatedPiece; // of the last block's pages
    std::size_t count = 0;
};

} // namespace platform::objstream
