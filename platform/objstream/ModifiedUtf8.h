#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The stream protocol's "modified UTF-8": UTF-8 over UTF-16 code units, with
// U+0000 as the two bytes C0 80 and each surrogate of a supplementary
// character encoded on its own in three bytes.
namespace platform::objstream::mutf8 {

qint64 encodedLength(QStringView text);

void append(QByteArray &out, QStringView text);

// Writes the encodedLength(text) bytes of `text` at `out`; returns their end.
char *write(char *out, QStringView text);

QByteArray encode(QStringView text);

// Decodes exactly `bytes`. On malformed input returns none and sets
// `*errorAt` to the index of the offending byte. Like the platform's own
// reader it accepts overlong forms and lone surrogates. An empty input gives
// an empty, non-null text.
std::optional<QString> decode(QByteArrayView bytes, qsizetype *errorAt);

} // namespace platform::objstream::mutf8
