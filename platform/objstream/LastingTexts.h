#pragma once

#include <QString>
#include <QStringView>

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <unordered_set>

namespace platform::objstream {

// Texts that streams name again and again (a hole's name on every card, a
// course's on each of its cards), kept for the life of the process in
// characters that are never changed or freed. A QString over them
// (QString::fromRawData) is copied and destroyed without a reference count,
// as a QStringLiteral is: a large file refers to its texts some two million
// times. Bounded in texts and characters; past that, a text stays an
// ordinary shared QString.
class LastingTexts
{
public:
    static constexpr qsizetype MaxTextSize = 64;

    // The texts of the process, for every reader.
    static LastingTexts &process();

    LastingTexts(qsizetype characters, qsizetype texts);
    LastingTexts(const LastingTexts &) = delete;
    LastingTexts &operator=(const LastingTexts &) = delete;

    // The lasting copy of `text`: one for each text, the same at every call.
    // A null QString when the text is empty or longer than MaxTextSize, or
    // there is no more room.
    QString find(QStringView text);

    // Whether `characters` lie in the lasting texts' own characters: a text
    // over them is a lasting text, and never changes.
    bool holds(const QChar *characters) const
    {
        const char16_t *const first = block.load(std::memory_order_acquire);
        const auto *at = reinterpret_cast<const char16_t *>(characters);
        return first && at >= first && at < first + capacity;
    }

private:
    struct Hash
    {
        std::size_t operator()(QStringView text) const noexcept;
    };

    const qsizetype capacity;
    const qsizetype maxTexts;
    std::mutex mutex;
    std::unique_ptr<char16_t[]> characters; // taken at the first text
    std::atomic<const char16_t *> block { nullptr };
    qsizetype used = 0;
    std::unordered_set<QStringView, Hash> texts; // over `characters`
};

} // namespace platform::objstream
