#pragma once

#include "platform/FileReplacement.h"
#include "platform/Outcome.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <optional>

namespace golf {

// Why a stored file was not read or written.
enum class StoredFileCause {
    Done,
    // Read: nothing at the path.
    Missing,
    // A folder or anything else that is no plain file stands there (a
    // write leaves it as it is).
    NotAFile,
    // Read: there, but it cannot be opened or read.
    Unreadable,
    // Read: larger than the caller allows.
    TooLarge,
    // Read: it changed while it was read.
    ChangedWhileRead,
    // Write: the new file was not written or not moved into place.
    NotWritten,
};
using StoredFileOutcome = platform::Outcome<StoredFileCause>;

// Whole-file reads and writes of the object streams the shell keeps on disk.
class StoredFile
{
public:
    StoredFile() = delete;

    // The file's bytes, or why not: missing, unreadable, not a regular file,
    // larger than `maxBytes` or changed while read.
    static platform::Result<QByteArray, StoredFileCause> read(const QString &path, qint64 maxBytes);

    // Opens `file` (its name already set) for reading in pieces, with the
    // same refusals as read.
    static StoredFileOutcome openForReading(QFile &file, qint64 maxBytes);

    // Writes a complete new file beside `path` and only then moves it into
    // place, so a failed write leaves the previous file as it was.
    static StoredFileOutcome write(const QString &path, const QByteArray &bytes);
    // The same with the contents written to the new file by `fill`, which
    // may throw: the previous file then stays as well.
    static StoredFileOutcome write(const QString &path, const std::function<void(QIODevice &file)> &fill);
    // The same, where a file at `path` must still be `expected` when one is
    // given (platform::replaceFile); the outcome says how it ended.
    static platform::ReplacementOutcome replace(const QString &path,
        const std::function<void(QIODevice &file)> &fill, const std::optional<platform::FileStamp> &expected,
        platform::Links links = platform::Links::Follow);
};

} // namespace golf
