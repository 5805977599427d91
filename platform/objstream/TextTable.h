#pragma once

#include <QHashFunctions>
#include <QString>

#include <cstdint>
#include <vector>

namespace platform::objstream {

// The handles of the texts a writer has written, by value. A large file
// writes hundreds of thousands of distinct texts, each looked up at every
// use: an open-addressing table (linear probing) of small slots that keep
// each text's hash, so that a probe compares texts only when the hashes
// agree and growing never hashes a text again. The texts are held once, in
// the order they were added.
class TextTable
{
public:
    // The handle of `text`, or -1 after adding it with `handle` (>= 0).
    qint32 findOrAdd(const QString &text, qint32 handle)
    {
        if ((texts.size() + 1) * 2 > table.size())
            grow();
        const std::size_t hash = qHash(QStringView(text), seed);
        for (std::size_t at = hash & mask();; at = (at + 1) & mask()) {
            Slot &slot = table[at];
            if (slot.handle < 0) {
                texts.push_back(text);
                slot = { hash, handle, quint32(texts.size() - 1) };
                return -1;
            }
            if (slot.hash == hash && texts[slot.text] == text)
                return slot.handle;
        }
    }

    void clear()
    {
        table.clear();
        texts.clear();
    }

private:
    static constexpr std::size_t InitialSize = 1024;

    struct Slot
    {
        std::size_t hash = 0;
        qint32 handle = -1; // -1 is free
        quint32 text = 0; // in `texts`
    };

    std::size_t mask() const { return table.size() - 1; }

    void grow()
    {
        std::vector<Slot> old(table.empty() ? InitialSize : table.size() * 2);
        old.swap(table);
        for (const Slot &slot : old) {
            if (slot.handle < 0)
                continue;
            std::size_t at = slot.hash & mask();
            while (table[at].handle >= 0)
                at = (at + 1) & mask();
            table[at] = slot;
        }
    }

    std::vector<Slot> table; // a power of two in size, at most half full
    std::vector<QString> texts;
    // Unseeded, as the standard hash of a QString is: with a seed, Qt's
    // string hash takes a far slower function (a writer of many texts took
    // four times as long).
    static constexpr std::size_t seed = 0;
};

} // namespace platform::objstream
