#pragma once

#include "platform/FileStamp.h"

#include <QString>

#include <functional>
#include <optional>

class QFileDevice;

namespace platform {

// How a replacement of a file ended.
struct ReplacementOutcome
{
    enum class Failure {
        None,
        // The file at the path is no longer the one expected.
        Changed,
        // A call to the system failed: `error` says why.
        System,
    };

    Failure failure = Failure::None;
    // The system's error number of the step that failed; 0 when unknown.
    int error = 0;
    // What failed, with the paths, for the log.
    QString detail;
    // The file written, as it stands under its name.
    FileStamp written;

    explicit operator bool() const { return failure == Failure::None; }
};

// Writes a complete new file in the folder of `path` and only then renames
// it into place, so that a failed write leaves the previous file as it was.
// The new file is a temporary of its own while written: unnamed where the
// file system has them, otherwise under a short name that tells it for this
// program's (temporaryPrefix), so that any file name the system allows can
// be saved. The replacing file takes the replaced one's owner, group and
// mode, as far as the process may give them. Leftovers of earlier
// replacements of the same file that were killed are removed first (never
// those of a replacement still running: each holds a lock on its own).
//
// With `expected`, a file at the path must still be that one, looked at
// both before the writing and just before the rename; otherwise nothing is
// replaced (Changed). No file there at all is no change.
//
// `fill` writes the contents and may throw: the temporary goes, and the
// exception leaves.
ReplacementOutcome replaceFile(const QString &path, const std::function<void(QFileDevice &file)> &fill,
    const std::optional<FileStamp> &expected = std::nullopt);

// The start of the names of this program's temporaries for the file named
// `fileName` (no folder): the same in every run.
QString temporaryPrefix(const QString &fileName);

// The system's error number behind a failed read or write of `file`, where
// its error text is one of those that tell a cause; 0 otherwise.
int errorNumberOf(const QFileDevice &file);

} // namespace platform
