#include "platform/PlainFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString linkRefusal(const QString &path)
{
    return QStringLiteral("%1 is a link: it is not read").arg(path);
}

QString kindRefusal(const QString &path)
{
    return QStringLiteral("%1 is no plain file: it is not read").arg(path);
}

} // namespace

QString PlainFile::refusal(const QString &path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    if (S_ISLNK(status.st_mode))
        return linkRefusal(path);
    if (!S_ISREG(status.st_mode))
        return kindRefusal(path);
    return {};
}

PlainFileResult<OpenPlainFile> PlainFile::open(const QString &path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    // Not following a link, nor waiting for a pipe's writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return { PlainFileCause::Missing, QStringLiteral("%1 is missing").arg(path) };
        if (error == ELOOP)
            return { PlainFileCause::Refused, linkRefusal(path) };
        if (const QString refused = refusal(path); !refused.isEmpty())
            return { PlainFileCause::Refused, refused };
        errno = error;
        return { PlainFileCause::NotRead, QStringLiteral("cannot open %1: %2").arg(path, systemError()) };
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return { PlainFileCause::Refused, kindRefusal(path) };
    }
    if (status.st_size > maxBytes) {
        ::close(fd);
        return { PlainFileCause::TooLarge,
            QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes) };
    }
    // A plain file's reads never wait; blocking mode is the callers' usual one.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const PlainFileResult<OpenPlainFile> failed(
            PlainFileCause::NotRead, QStringLiteral("cannot read %1: %2").arg(path, systemError()));
        ::close(fd);
        return failed;
    }
    return OpenPlainFile { fd, qint64(status.st_size) };
}

PlainFileResult<QByteArray> PlainFile::read(const QString &path, qint64 maxBytes)
{
    const PlainFileResult<OpenPlainFile> opened = open(path, maxBytes);
    if (!opened)
        return PlainFileResult<QByteArray>(opened.outcome());
    const int fd = opened->fd;
    // One byte past the cap shows a file that grew meanwhile.
    QByteArray bytes;
    bytes.reserve(qsizetype(opened->size) + 1);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const PlainFileResult<QByteArray> failed(
                PlainFileCause::NotRead, QStringLiteral("cannot read %1: %2").arg(path, systemError()));
            ::close(fd);
            return failed;
        }
        if (got == 0)
            break;
        bytes.append(buffer, qsizetype(got));
        if (bytes.size() > maxBytes) {
            ::close(fd);
            return { PlainFileCause::TooLarge,
                QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes) };
        }
    }
    ::close(fd);
    return bytes;
}

} // namespace platform
