#pragma once

#include <QByteArray>
#include <QString>

namespace patcher {

// The few system calls the launcher's own file handling makes, where Qt
// would follow a link or leave the data unsynced.
class PosixFile
{
public:
    PosixFile() = delete;

    // The text of the last system call's error.
    static QString errorText();
    static QByteArray native(const QString &path);
    // The whole of `bytes` to `fd`; false on an error.
    static bool writeAll(int fd, const char *bytes, qint64 size);
    // Whether anything, a link included, is at `path`.
    static bool exists(const QString &path);
};

} // namespace patcher
