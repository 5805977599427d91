#pragma once

#include "platform/objstream/HugePageAllocator.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform::objstream {

// The handles of the objects a writer has written, by address. A large file
// writes millions of objects, so the map is kept small: an open-addressing
// table of handles (linear probing), with the addresses held once, by handle.
class IdentityMap
{
public:
    // Sizes the map for about `objects` entries (handles up to that many).
    void reserve(std::size_t objects)
    {
        addresses.reserve(objects);
        std::size_t size = std::size_t(1) << InitialBits;
        while (size < objects * 2)
            size *= 2;
        if (size > table.size())
            rehash(size);
    }

    // Where an object is in the map, or would go.
    struct Spot
    {
        std::size_t at;
        qint32 handle; // -1 when the object has none yet
    };

    // One probe serves both the look-up and the insert that follows it, as
    // long as nothing else is inserted in between.
    Spot locate(const void *object)
    {
        if ((count + 1) * 2 > table.size())
            rehash(table.empty() ? std::size_t(1) << InitialBits : table.size() * 2);
        for (std::size_t at = indexOf(object);; at = (at + 1) & mask()) {
            const qint32 handle = table[at];
            if (handle < 0 || addresses[std::size_t(handle)] == object)
                return { at, handle };
        }
    }

    // Handles only grow.
    void insertAt(const Spot &spot, const void *object, qint32 handle)
    {
        // Filled up to its capacity at once: one resize per growth rather
        // than one per handle.
        if (addresses.size() <= std::size_t(handle))
            addresses.resize(std::max(std::size_t(handle) + 1, addresses.capacity()), nullptr);
        addresses[std::size_t(handle)] = object;
        table[spot.at] = handle;
        ++count;
    }

    void clear()
    {
        table.clear();
        addresses.clear();
        count = 0;
    }

private:
    static constexpr int InitialBits = 10;
    static constexpr int BlockBits = 12; // 16-byte granules a block, as a power of two

    std::size_t mask() const { return table.size() - 1; }

    std::size_t indexOf(const void *key) const
    {
        // A writer walks the records mostly in the order they were made, so
        // the addresses of one 4 KiB block get neighbouring places (256 of
        // them, four cache lines a kilobyte of records) and its look-ups
        // stay in cache or are streamed in; the blocks themselves are
        // scattered by Fibonacci hashing, whatever the spacing of the
        // addresses.
        const std::uint64_t granule = std::uint64_t(reinterpret_cast<std::uintptr_t>(key)) >> 4;
        const std::uint64_t block = (granule >> BlockBits) * 0x9E3779B97F4A7C15ull;
        return std::size_t((block >> (64 - bits)) + (granule & ((1u << BlockBits) - 1))) & mask();
    }

    void place(const void *key, qint32 handle)
    {
        std::size_t at = indexOf(key);
        while (table[at] >= 0)
            at = (at + 1) & mask();
        table[at] = handle;
    }

    void rehash(std::size_t size)
    {
        Table old(size, -1);
        old.swap(table);
        bits = 0;
        for (std::size_t s = size; s > 1; s /= 2)
            ++bits;
        for (const qint32 handle : old) {
            if (handle >= 0)
                place(addresses[std::size_t(handle)], handle);
        }
    }

    // Millions of entries in a large file: in huge pages populated at
    // once, so that filling them costs no page faults.
    using Table = std::vector<qint32, HugePageAllocator<qint32>>;
    Table table; // a power of two in size, at most half full; -1 is free
    std::vector<const void *, HugePageAllocator<const void *>>
        addresses; // by handle; null for handles of other things
    std::size_t count = 0;
    int bits = InitialBits; // of an index
};

} // namespace platform::objstream
