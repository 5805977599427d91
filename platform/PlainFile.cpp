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

void set(PlainFileOutcome *outcome, PlainFileCause cause, const QString &detail)
{
    if (outcome)
        *outcome = { cause, detail };
}

QString linkRefusal(const QString &path, const char *use = "read")
{
    return QStringLiteral("%1 is a link: it is not %2").arg(path, QLatin1String(use));
}

QString kindRefusal(const QString &path, const char *use = "read")
{
    return QStringLiteral("%1 is no plain file: it is not %2").arg(path, QLatin1String(use));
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

int PlainFile::open(const QString &path, qint64 maxBytes, PlainFileOutcome *outcome, qint64 *size)
{
    const QByteArray name = QFile::encodeName(path);
    // Not following a link, nor waiting for a pipe's writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            set(outcome, PlainFileCause::Missing, QStringLiteral("%1 is missing").arg(path));
        else if (error == ELOOP)
            set(outcome, PlainFileCause::Refused, linkRefusal(path));
        else if (const QString refused = refusal(path); !refused.isEmpty())
            set(outcome, PlainFileCause::Refused, refused);
        else {
            errno = error;
            set(outcome, PlainFileCause::NotRead,
                QStringLiteral("cannot open %1: %2").arg(path, systemError()));
        }
        return -1;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        set(outcome, PlainFileCause::Refused, kindRefusal(path));
        return -1;
    }
    if (status.st_size > maxBytes) {
        ::close(fd);
        set(outcome, PlainFileCause::TooLarge,
            QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes));
        return -1;
    }
    // A plain file's reads never wait; blocking mode is the callers' usual one.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        set(outcome, PlainFileCause::NotRead, QStringLiteral("cannot read %1: %2").arg(path, systemError()));
        ::close(fd);
        return -1;
    }
    if (size)
        *size = status.st_size;
    set(outcome, PlainFileCause::Done, QString());
    return fd;
}

int PlainFile::create(const QString &path, PlainFileOutcome *outcome)
{
    const QByteArray name = QFile::encodeName(path);
    // A device is never opened: the look comes first.
    struct stat status;
    if (::lstat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        set(outcome, PlainFileCause::Refused,
            S_ISLNK(status.st_mode) ? linkRefusal(path, "written") : kindRefusal(path, "written"));
        return -1;
    }
    // What is swapped in after the look: a link is not followed, and a pipe
    // with no reader fails at once, one with a reader is refused below.
    const int fd
        = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP)
            set(outcome, PlainFileCause::Refused, linkRefusal(path, "written"));
        else if (error == ENXIO || error == EISDIR)
            set(outcome, PlainFileCause::Refused, kindRefusal(path, "written"));
        else {
            errno = error;
            set(outcome, PlainFileCause::NotRead,
                QStringLiteral("cannot write %1: %2").arg(path, systemError()));
        }
        return -1;
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        set(outcome, PlainFileCause::Refused, kindRefusal(path, "written"));
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (::ftruncate(fd, 0) != 0 || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        set(outcome, PlainFileCause::NotRead, QStringLiteral("cannot write %1: %2").arg(path, systemError()));
        ::close(fd);
        return -1;
    }
    set(outcome, PlainFileCause::Done, QString());
    return fd;
}

std::optional<QByteArray> PlainFile::read(const QString &path, qint64 maxBytes, PlainFileOutcome *outcome)
{
    qint64 size = 0;
    const int fd = open(path, maxBytes, outcome, &size);
    if (fd < 0)
        return std::nullopt;
    // One byte past the cap shows a file that grew meanwhile.
    QByteArray bytes;
    bytes.reserve(qsizetype(size) + 1);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            set(outcome, PlainFileCause::NotRead,
                QStringLiteral("cannot read %1: %2").arg(path, systemError()));
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0)
            break;
        bytes.append(buffer, qsizetype(got));
        if (bytes.size() > maxBytes) {
            ::close(fd);
            set(outcome, PlainFileCause::TooLarge,
                QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes));
            return std::nullopt;
        }
    }
    ::close(fd);
    return bytes;
}

} // namespace platform
