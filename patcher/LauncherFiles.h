#pragma once

#include "platform/Outcome.h"

#include <QByteArray>
#include <QString>

namespace patcher {

// Why a launcher file was not read, written or removed.
enum class LauncherFileCause {
    Done,
    // Nothing is at the name (a read).
    Missing,
    // A link, a folder that is no folder or anything else in the way (see
    // LauncherFiles::refusal).
    Refused,
    // A plain file, larger than the reader takes.
    TooLarge,
    // The file could not be opened or read.
    NotRead,
    // Its folder could not be made, or the file not written or moved into
    // place.
    NotWritten,
    // The file could not be deleted.
    NotRemoved,
};
using LauncherFileOutcome = platform::Outcome<LauncherFileCause>;
template <class T> using LauncherFileResult = platform::Result<T, LauncherFileCause>;

// The launcher's own files below the installation folder (the version
// files, the settings, the journal, the logs) and the folders that hold
// them, named relative to it ("Config/version.vs"). None of them is read
// or written through a link: a link planted there would carry the
// launcher's bytes outside the folder.
class LauncherFiles
{
public:
    LauncherFiles() = delete;

    // What may stand at the name itself: a plain file or a folder, or only
    // a plain file.
    enum class Holds { FileOrFolder, File };

    // Why `relative` may not be used: a component of it that is a link, a
    // folder in it that is no folder, or anything at its end that is not
    // what it `holds` (a pipe would block the launcher); empty when it may.
    static QString refusal(const QString &relative, Holds holds = Holds::FileOrFolder);
    // Whether `relative` is refused; a refusal is reported (console and
    // Logs/errorlog2.txt).
    static bool refused(const QString &relative, Holds holds = Holds::FileOrFolder);
    // A refusal to the console and Logs/errorlog2.txt.
    static void report(const QString &relative, const QString &refused);

    // Replaces the file whole: a temporary beside it, synced, moved into
    // place and the folder synced; a missing folder is made. A refusal is
    // reported (console and Logs/errorlog2.txt) and nothing is written.
    static LauncherFileOutcome write(const QString &relative, const QByteArray &bytes);
    // The file's bytes, or why not (naming the file): it is missing,
    // refused, no plain file or larger than `maxBytes`.
    static LauncherFileResult<QByteArray> read(const QString &relative, qint64 maxBytes);
    // Creates or empties the file for writing: its descriptor (the caller
    // closes it), or why not (a refusal reported as by write).
    static LauncherFileResult<int> openTruncated(const QString &relative);

    // Logs/errorlog2.txt replaced by `text`, without a line end; to the
    // console only when it cannot be written.
    static void writeFailureLog(const QString &text);
    // Logs/errorlog3.txt replaced by `text`, without a line end.
    static void writeReadBackLog(const QString &text);

    // Makes the renames in the folder at `path` last.
    static bool syncFolder(const QString &path);

    // The file's path on disk.
    static QString onDisk(const QString &relative);
};

} // namespace patcher
