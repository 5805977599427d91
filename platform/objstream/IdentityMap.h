#pragma once

#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace platform::objstream {

// The handles of the objects a writer has written, by address. Open
// addressing with linear probing: a large file writes millions of objects,
// and a node per entry would cost an allocation each.
class IdentityMap
{
public:
    // The handle of `object`; -1 when it has none yet.
    qint32 find(const void *object) const
    {
        if (table.empty())
            return -1;
        for (std::size_t at = indexOf(object);; at = (at + 1) & mask()) {
            if (table[at].key == object)
                return table[at].handle;
            if (!table[at].key)
                return -1;
        }
    }

    // `object` must not be in the map yet.
    void insert(const void *object, qint32 handle)
    {
        if ((count + 1) * 2 > table.size())
            grow();
        place(object, handle);
        ++count;
    }

    void clear()
    {
        table.clear();
        count = 0;
    }

private:
    struct Slot
    {
        const void *key = nullptr;
        qint32 handle = 0;
    };

    std::size_t mask() const { return table.size() - 1; }

    std::size_t indexOf(const void *key) const
    {
        // Fibonacci hashing: the top bits of the product mix every bit of
        // the address, whose low bits are alignment only.
        const std::uint64_t hash
            = std::uint64_t(reinterpret_cast<std::uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
        return std::size_t(hash >> shift);
    }

    void place(const void *key, qint32 handle)
    {
        std::size_t at = indexOf(key);
        while (table[at].key)
            at = (at + 1) & mask();
        table[at] = { key, handle };
    }

    void grow()
    {
        std::vector<Slot> old(table.empty() ? std::size_t(1) << InitialBits : table.size() * 2);
        old.swap(table);
        shift = table.size() == std::size_t(1) << InitialBits ? 64 - InitialBits : shift - 1;
        for (const Slot &slot : old) {
            if (slot.key)
                place(slot.key, slot.handle);
        }
    }

    static constexpr int InitialBits = 10;

    std::vector<Slot> table; // a power of two in size, at most half full
    std::size_t count = 0;
    int shift = 64 - InitialBits; // 64 less the bits of an index
};

} // namespace platform::objstream
