#pragma once

#include "platform/objstream/LastingTexts.h"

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
        // Most texts written are copies sharing the characters of one the
        // table holds (the same hole name on every card): those are found by
        // where their characters are, without hashing them. A shared
        // buffer is never changed, and the table's own copy keeps it from
        // being freed and its place taken by another text.
        Recent &recent = recentOf(text.constData());
        if (recent.characters == text.constData() && recent.size == text.size() && recent.handle >= 0
            && sameCharacters(texts[recent.text], text))
            return recent.handle;

        if ((texts.size() + 1) * 2 > table.size())
            grow();
        const std::size_t hash = qHash(QStringView(text), seed);
        for (std::size_t at = hash & mask();; at = (at + 1) & mask()) {
            Slot &slot = table[at];
            if (slot.handle < 0) {
                texts.push_back(text);
                slot = { hash, handle, quint32(texts.size() - 1) };
                remember(recent, text, slot);
                return -1;
            }
            if (slot.hash == hash && texts[slot.text] == text) {
                if (sameCharacters(texts[slot.text], text))
                    remember(recent, text, slot);
                return slot.handle;
            }
        }
    }

    void clear()
    {
        table.clear();
        texts.clear();
        recents.clear();
    }

private:
    static constexpr std::size_t InitialSize = 1024;

    struct Slot
    {
        std::size_t hash = 0;
        qint32 handle = -1; // -1 is free
        quint32 text = 0; // in `texts`
    };

    // A text met lately, by where its characters are.
    struct Recent
    {
        const QChar *characters = nullptr;
        qsizetype size = 0;
        quint32 text = 0; // in `texts`
        qint32 handle = -1;
    };
    static constexpr int RecentBits = 12;

    Recent &recentOf(const QChar *characters)
    {
        if (recents.empty())
            recents.resize(std::size_t(1) << RecentBits);
        const std::uint64_t key = std::uint64_t(reinterpret_cast<std::uintptr_t>(characters)) >> 1;
        return recents[std::size_t((key * 0x9E3779B97F4A7C15ull) >> (64 - RecentBits))];
    }
    static void remember(Recent &recent, const QString &text, const Slot &slot)
    {
        recent = { text.constData(), text.size(), slot.text, slot.handle };
    }

    // Whether `text` may be known by where its characters are, as the text
    // `held`: they share a buffer, which the table's copy keeps; or its
    // characters are a lasting text's, which never change.
    bool sameCharacters(const QString &held, const QString &text) const
    {
        return held.isSharedWith(text) || lasting.holds(text.constData());
    }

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

    const LastingTexts &lasting = LastingTexts::process();
    std::vector<Slot> table; // a power of two in size, at most half full
    std::vector<QString> texts;
    std::vector<Recent> recents;
    // Unseeded, as the standard hash of a QString is: with a seed, Qt's
    // string hash takes a far slower function (a writer of many texts took
    // four times as long).
    static constexpr std::size_t seed = 0;
};

} // namespace platform::objstream
