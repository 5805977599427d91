/*
 * Moves two indices inward, then copies the span once.
 */
#include "platform/TrimField.h"

namespace platform {

QString trimField(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start).unicode() <= 0x20)
        ++start;
    // In an all-blank text start has already reached end, so nothing moves.
    while (end > start && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(start, end - start);
}

} // namespace platform
