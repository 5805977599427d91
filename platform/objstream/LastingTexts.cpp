#include "platform/objstream/LastingTexts.h"

#include <QHashFunctions>

#include <algorithm>
#include <new>

namespace platform::objstream {

LastingTexts &LastingTexts::process()
{
    // 256 Ki characters (512 KiB, resident only as used) and 16 Ki texts:
    // what the texts of a few large files take, and at most about 1.3 MB.
    // Never destroyed, so that its texts outlast every object that holds
    // one, those destroyed as the process ends included.
    static LastingTexts *const texts = new LastingTexts(qsizetype(256) << 10, qsizetype(16) << 10);
    return *texts;
}

LastingTexts::LastingTexts(qsizetype characters, qsizetype texts)
    : capacity(characters)
    , maxTexts(texts)
{
}

std::size_t LastingTexts::Hash::operator()(QStringView text) const noexcept
{
    return qHash(text, 0);
}

QString LastingTexts::find(QStringView text)
{
    if (text.isEmpty() || text.size() > MaxTextSize)
        return {};
    const std::lock_guard lock(mutex);
    if (const auto found = texts.find(text); found != texts.end())
        return QString::fromRawData(reinterpret_cast<const QChar *>(found->data()), found->size());
    // Each text is followed by a terminating zero.
    if (qsizetype(texts.size()) >= maxTexts || text.size() + 1 > capacity - used)
        return {};
    // Without memory for it, a text stays as it was.
    try {
        if (!characters) {
            characters.reset(new char16_t[std::size_t(capacity)]);
            block.store(characters.get(), std::memory_order_release);
        }
        char16_t *const start = characters.get() + used;
        std::copy_n(text.utf16(), text.size(), start);
        start[text.size()] = u'\0';
        const QStringView kept(start, text.size());
        texts.insert(kept);
        used += text.size() + 1;
        return QString::fromRawData(reinterpret_cast<const QChar *>(start), kept.size());
    } catch (const std::bad_alloc &) {
        return {};
    }
}

} // namespace platform::objstream
