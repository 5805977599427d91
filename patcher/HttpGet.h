#pragma once

#include "patcher/UpdateSource.h"

#include <QByteArray>
#include <QString>

namespace patcher {

class Cancellation;

// What one GET gave, before any check: the body (empty when it went to a
// file), and whether it had no length and ended where the server closed
// the connection, where a cut cannot be told from the end.
struct HttpBody
{
    QByteArray bytes;
    bool endedByClose = false;
};

// One HTTP/1.1 GET of `address` on a socket of its own, waited for on the
// calling thread's event loop: no connection within `connectMs`, nothing
// for `readMs` (a slow transfer that goes on is waited for), or the whole,
// headers included, not there within `totalMs` ends it, and so do headers
// over 64 KiB, a body over `maxBytes` and `cancel`. The socket holds at most
// UpdateSource::ReadBufferBytes unread, so that a fast server cannot fill
// memory between two reads. The body is kept in memory, or written to
// `sink` as it comes when that is a file (a failed write is NotStored).
FetchResult<HttpBody> httpGet(const QString &address, qint64 maxBytes, int connectMs, int readMs, int totalMs,
    const Cancellation *cancel, int sink = -1);

} // namespace patcher
