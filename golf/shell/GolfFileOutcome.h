#pragma once

#include "platform/FileReplacement.h"
#include "platform/SecretSeal.h"

#include <QString>

#include <utility>

namespace golf {

// How a load or save of the data file ended: done, or why not, with what the
// caller needs to tell the user. The reader's or writer's own words, with
// the paths, are in `detail` for the log.
class GolfFileOutcome
{
public:
    enum class Cause {
        Done,
        // Load: nothing at the path.
        Missing,
        // Load or save: a folder or anything else that is no plain file
        // stands there (`kind`).
        NotAFile,
        // Load: the file is there but cannot be opened (no permission).
        Unreadable,
        // Load: larger than any data file may be.
        TooLarge,
        // Load: its first bytes are not those of a data file.
        NotDataFile,
        // Load: the stream breaks off or holds what no data file holds, at
        // `offset` when known.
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
        // Save: the web-account password cannot be sealed: see `keyState`.
        SealKey,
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

    GolfFileOutcome() = default;
    GolfFileOutcome(Cause cause, QString detail, qint64 offset = -1)
        : why(cause)
        , text(std::move(detail))
        , at(offset)
    {
    }
    static GolfFileOutcome sealKey(platform::SecretSeal::KeyState state, QString detail)
    {
        GolfFileOutcome outcome(Cause::SealKey, std::move(detail));
        outcome.key = state;
        return outcome;
    }

    static GolfFileOutcome notAFile(platform::FileKind found, QString detail)
    {
        GolfFileOutcome outcome(Cause::NotAFile, std::move(detail));
        outcome.found = found;
        return outcome;
    }

    explicit operator bool() const { return why == Cause::Done; }
    Cause cause() const { return why; }
    const QString &detail() const { return text; }
    // The byte of the file where reading failed; -1 when not known.
    qint64 offset() const { return at; }
    platform::SecretSeal::KeyState keyState() const { return key; }
    // With NotAFile: what stands at the path.
    platform::FileKind kind() const { return found; }

private:
    Cause why = Cause::Done;
    QString text;
    qint64 at = -1;
    platform::SecretSeal::KeyState key = platform::SecretSeal::KeyState::Usable;
    platform::FileKind found = platform::FileKind::Nothing;
};

} // namespace golf
