#pragma once

#include "platform/Outcome.h"

#include <QByteArray>
#include <QString>

namespace platform {

// Why a file of the installation was not read.
enum class PlainFileCause {
    Done,
    // Nothing is at the name.
    Missing,
    // A link (never followed), a folder, a pipe or a device is there.
    Refused,
    // A plain file, larger than the reader takes.
    TooLarge,
    // The file cannot be opened, read or written.
    NotRead,
};
using PlainFileOutcome = Outcome<PlainFileCause>;
template <class T> using PlainFileResult = Result<T, PlainFileCause>;

// A plain file open for reading: its descriptor (the holder closes it) and
// its size when opened.
struct OpenPlainFile
{
    int fd = -1;
    qint64 size = 0;
};

// The one rule for reading a file of the installation, for the launcher
// and the program alike: only a plain file standing at the name itself is
// read, never one a link names; the open never blocks (a pipe planted there
// would hold the reader for good), and no more than a cap is taken. What is
// refused is named in the outcome's detail.
class PlainFile
{
public:
    PlainFile() = delete;

    // Why `path` may not be read as a plain file: a link, or anything but a
    // plain file, at the name; empty when a plain file is there or nothing is.
    static QString refusal(const QString &path);
    // `path` open for reading in blocking mode, no larger than `maxBytes`:
    // its descriptor (the caller closes it) and size, or the reason.
    static PlainFileResult<OpenPlainFile> open(const QString &path, qint64 maxBytes);
    // `path` open for writing, emptied, or a new file made there: only a
    // plain file at the name itself, never through a link, and the open
    // never blocks. Its descriptor (the caller closes it), or the reason.
    static PlainFileResult<int> create(const QString &path);
    // The whole file of at most `maxBytes`, or the reason.
    static PlainFileResult<QByteArray> read(const QString &path, qint64 maxBytes);
};

} // namespace platform
