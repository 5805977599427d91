/*
 * Wraps a few POSIX calls for paths and descriptors, leaving the cause of a failure in errno,
 * which errorText must read before another call changes it.
 */
#include "patcher/PosixFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace patcher {

QString PosixFile::errorText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray PosixFile::native(const QString &path)
{
    return QFile::encodeName(path);
}

bool PosixFile::writeAll(int fd, const char *bytes, qint64 size)
{
    while (size > 0) {
        // One call asks for at most 1 GiB; a short write only moves the pointer on.
        const ssize_t written = ::write(fd, bytes, std::size_t(std::min<qint64>(size, qint64(1) << 30)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes += written;
        size -= written;
    }
    return true;
}

bool PosixFile::exists(const QString &path)
{
    struct stat status;
    // lstat does not follow links, so a dangling link counts as existing.
    return ::lstat(native(path).constData(), &status) == 0;
}

} // namespace patcher
