#pragma once

#include <QString>

#include <stdexcept>

namespace platform::objstream {

// A stream that cannot be read or written: says what was expected and at
// which byte offset of the stream (for the writer, the bytes written so far).
class StreamError : public std::runtime_error
{
public:
    StreamError(const QString &message, qint64 offset);

    const QString &message() const { return text; }
    qint64 offset() const { return at; }

private:
    QString text;
    qint64 at;
};

// A read that ended because the reader's ByteArrayStore did not keep a
// piece of an array: the message is the store's reason.
class BytesNotKept : public StreamError
{
public:
    using StreamError::StreamError;
};

} // namespace platform::objstream
