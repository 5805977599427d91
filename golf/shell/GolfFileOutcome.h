#pragma once

#include "platform/FileReplacement.h"
#include "platform/Outcome.h"
#include "platform/SecretSeal.h"

#include <QString>

namespace golf {

// Why a load or save of the data file did not take place, finely enough for
// the caller to tell the user.
enum class GolfFileCause {
    Done,
    // Load: nothing at the path.
    Missing,
    // Load or save: no plain file stands at the path, one cause for each
    // kind of thing found there (see foundKind). Nothing and PlainFile only
    // when it changed between the open and the look at it.
    FoundNothing,
    FoundPlainFile,
    FoundFolder,
    FoundDevice,
    FoundFifo,
    FoundSocket,
    FoundLink,
    // Load: the file is there but cannot be opened (no permission).
    Unreadable,
    // Load: larger than any data file may be.
    TooLarge,
    // Load: its first bytes are not those of a data file.
    NotDataFile,
    // Load: the stream breaks off or holds what no data file holds; the
    // detail ends with the byte where, when known (see errorOffset).
    ReadError,
    // Load: the file changed while it was read, and again when it was
    // read once more.
    ChangedWhileRead,
    // Load or save: memory ran out.
    OutOfMemory,
    // Save: the folder is not there.
    NoFolder,
    // Save: the folder cannot be written to.
    FolderLocked,
    // Save: the file there may not be replaced.
    FileLocked,
    // Save: the web-account password cannot be sealed, one cause for each
    // state of the key file that stops it (see sealKeyCause): SealFailed
    // while the key is usable.
    SealFailed,
    KeyMissing,
    KeyNotAFile,
    KeyLink,
    KeyOtherOwner,
    KeyWrongLength,
    KeyExposed,
    KeyUnreadable,
    // Save: the file there is no longer the one opened or last saved
    // here: another program changed or replaced it.
    ChangedOnDisk,
    // Save: the file system allows no such name.
    NameTooLong,
    // Save: no room is left on the disk (or in the user's quota).
    DiskFull,
    // Save: the disk is mounted read-only.
    ReadOnlyDisk,
    // Save: the disk or share does not answer (gone, disconnected, an
    // input/output error).
    Disconnected,
    // Save: writing failed for a reason the system did not tell.
    WriteFailed,
};

// How a load or save of the data file ended. The reader's or writer's own
// words, with the paths, are in the detail for the log.
using GolfFileOutcome = platform::Outcome<GolfFileCause>;

// The cause for `kind` standing where a plain file should.
GolfFileCause notAFileCause(platform::FileKind kind);
// Whether `cause` is one of no plain file at the path.
bool isNotAFile(GolfFileCause cause);
// What stands at the path with a cause of no plain file; Nothing for
// every other cause.
platform::FileKind foundKind(GolfFileCause cause);

// The cause for a password that the seal refused for `seal`.
GolfFileCause sealKeyCause(platform::SecretSeal::Cause seal);

// The detail of a read error at byte `offset`: `message (at byte N)`.
QString readErrorDetail(const QString &message, qint64 offset);
// The byte where reading failed, as the detail ends with it; -1 when it
// does not tell.
qint64 errorOffset(const GolfFileOutcome &outcome);

} // namespace golf
