#pragma once

#include "platform/FileStamp.h"
#include "platform/Outcome.h"

#include <QString>

#include <functional>
#include <optional>

class QFileDevice;

namespace platform {

// What stands at a path.
enum class FileKind {
    Nothing,
    PlainFile,
    Folder,
    // A character or block device.
    Device,
    Fifo,
    Socket,
    // A link, where links are not followed.
    Link,
};

// What stands at `path`, links followed (a link that leads nowhere, or too
// far, is Nothing); the system looks, nothing is opened.
FileKind fileKindAt(const QString &path);
// The kind as a message names it: "a folder", "a device", "a named pipe".
QString fileKindName(FileKind kind);

// How a replacement treats a link at the path it is given.
enum class Links {
    // The file the links lead to (through every link of a chain) is
    // replaced, and the links stay.
    Follow,
    // The name itself is replaced: a link there becomes the new file.
    ReplaceName,
};

// Why a replacement of a file did not take place.
enum class ReplacementCause {
    Done,
    // The file at the path is no longer the one expected.
    Changed,
    // Something other than a plain file stands there (see foundKind): it is
    // left as it is.
    Folder,
    Device,
    Fifo,
    Socket,
    Link,
    // A call to the system failed: the file system allows no such name, no
    // room is left on the disk (or in the quota), the disk is mounted
    // read-only, or the disk or share does not answer.
    NameTooLong,
    DiskFull,
    ReadOnlyDisk,
    Disconnected,
    // A call to the system failed for another reason.
    System,
};
// The file written, as it stands under its name; or why not, with what
// failed and the paths in the detail, for the log.
using ReplacementOutcome = Result<FileStamp, ReplacementCause>;

// What stands at the path of a replacement refused for it; Nothing for
// every other cause.
FileKind foundKind(ReplacementCause cause);
// The cause a failed call to the system with the error number `error`
// gives a replacement.
ReplacementCause systemCause(int error);
// The system's error number that a cause of a failed call stands for
// (ENOSPC for DiskFull, EIO for Disconnected); 0 for every other cause.
int errorNumberOf(ReplacementCause cause);

// Writes a complete new file in the folder of `path` and only then renames
// it into place, so that a failed write leaves the previous file as it was,
// and flushes the folder before it returns, so that the new name holds.
// The new file is a temporary of its own while written: unnamed where the
// file system has them, otherwise under a short name that tells it for this
// program's (temporaryPrefix), so that any file name the system allows can
// be saved. The replacing file takes the replaced one's owner, group and
// mode, access list and extended attributes, as far as the process may
// give them; one its owner could not read gets the mode a new file would.
// Leftovers of earlier replacements of the same file that were killed are
// removed first (never those of a replacement still running: each holds a
// lock on its own).
//
// Only a plain file is replaced (or a new one made): a folder, device, pipe
// or socket there (or at the end of the links) is refused at once, and so
// is a file the process may not write. Nothing is opened that could block.
// A writable file in a folder where no new file can be made is written in
// place instead: its new contents are made whole in memory first, then
// written over it and flushed; a failure while writing over it may leave it
// damaged.
//
// With `expected`, a file at the path must still be that one, looked at
// both before the writing and just before the rename; otherwise nothing is
// replaced (Changed). No file there at all is no change. With
// Links::ReplaceName the stamp is that of the name itself (lstat).
//
// `fill` writes the contents and may throw: the temporary goes, and the
// exception leaves.
ReplacementOutcome replaceFile(const QString &path, const std::function<void(QFileDevice &file)> &fill,
    const std::optional<FileStamp> &expected = std::nullopt, Links links = Links::Follow);

// The path of the file that `path` leads to through every link of a chain
// (itself when it is no link); the last link's target where that is
// missing. Empty when the chain is too long or loops.
QString linkedFile(const QString &path);

// The start of the names of this program's temporaries for the file named
// `fileName` (no folder): the same in every run.
QString temporaryPrefix(const QString &fileName);

// The system's error number behind a failed read or write of `file`, where
// its error text is one of those that tell a cause; 0 otherwise.
int errorNumberOf(const QFileDevice &file);

} // namespace platform
