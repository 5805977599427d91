/*
 * Converts between UTF-16 and modified UTF-8 one code unit at a time, without pairing surrogates.
 * Encoding measures first and then writes into a buffer of exactly that size, so encodedLength and
 * write must keep the same ranges. Decoding makes one pass and stops at the first malformed
 * sequence.
 */
#include "platform/objstream/ModifiedUtf8.h"

namespace platform::objstream::mutf8 {

qint64 encodedLength(QStringView text)
{
    qint64 length = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Zero fails the first test and so takes two bytes. Units 0x41, 0xE9 and 0x20AC take 1 + 2
        // + 3 = 6.
        length += (u >= 0x0001 && u <= 0x007F) ? 1 : (u <= 0x07FF ? 2 : 3);
    }
    return length;
}

void append(QByteArray &out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + qsizetype(encodedLength(text)));
    write(out.data() + start, text);
}

char *write(char *out, QStringView text)
{
    // Unit 0x20AC, for example, becomes E2 82 AC.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x0001 && u <= 0x007F) {
            *out++ = char(u);
        } else if (u <= 0x07FF) {
            *out++ = char(0xC0 | (u >> 6));
            *out++ = char(0x80 | (u & 0x3F));
        } else {
            *out++ = char(0xE0 | (u >> 12));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
            *out++ = char(0x80 | (u & 0x3F));
        }
    }
    return out;
}

QByteArray encode(QStringView text)
{
    QByteArray out;
    append(out, text);
    return out;
}

std::optional<QString> decode(QByteArrayView bytes, qsizetype *errorAt)
{
    // Each unit comes from at least one byte, so the input's size is always room enough; the
    // excess is cut off at the end.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    qsizetype count = 0;
    const auto *in = reinterpret_cast<const quint8 *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    auto continuation = [&](qsizetype at) { return at < size && (in[at] & 0xC0) == 0x80; };
    while (i < size) {
        // The lead byte decides the length. A stray continuation byte (80 to BF) or a lead from F0
        // up matches no form and is itself the error.
        const quint8 b = in[i];
        if (b < 0x80) {
            out[count++] = b;
            i += 1;
        } else if ((b & 0xE0) == 0xC0) {
            if (!continuation(i + 1)) {
                *errorAt = i + 1 < size ? i + 1 : i;
                return std::nullopt;
            }
            out[count++] = char16_t(((b & 0x1F) << 6) | (in[i + 1] & 0x3F));
            i += 2;
        } else if ((b & 0xF0) == 0xE0) {
            // The error is the first byte that is not a continuation, or the lead byte when the
            // input ends too soon: E2 41 41 gives index 1, E2 82 alone gives 0.
            if (!continuation(i + 1) || !continuation(i + 2)) {
                *errorAt = !continuation(i + 1) ? (i + 1 < size ? i + 1 : i) : (i + 2 < size ? i + 2 : i);
                return std::nullopt;
            }
            out[count++] = char16_t(((b & 0x0F) << 12) | ((in[i + 1] & 0x3F) << 6) | (in[i + 2] & 0x3F));
            i += 3;
        } else {
            *errorAt = i;
            return std::nullopt;
        }
    }
    text.truncate(count);
    return text;
}

} // namespace platform::objstream::mutf8
