/*
 * Opens, creates and reads files by name, accepting only a plain file at the name itself and
 * returning anything else as a cause with a message. The kind is checked on the open descriptor,
 * so the check and the later reads or writes concern the same file even if the name is replaced in
 * between. read builds on open and applies the size cap again while collecting bytes. A descriptor
 * is handed to the caller only on success; each failure after the open closes it first.
 */
#include "platform/PlainFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Reads errno, so it must run before any call that could overwrite it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The word in `use` ends the sentence: "read" or "written".
QString linkRefusal(const QString &path, const char *use = "read")
{
    return QStringLiteral("%1 is a link: it is not %2").arg(path, QLatin1String(use));
}

QString kindRefusal(const QString &path, const char *use = "read")
{
    return QStringLiteral("%1 is no plain file: it is not %2").arg(path, QLatin1String(use));
}

} // namespace

// Uses lstat, which describes a link rather than its target. A failed lstat also gives an empty
// answer, so empty does not promise that the file can be opened.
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
        // Saved because the lstat inside refusal may overwrite errno; it is put back before the
        // system's message is built.
        const int error = errno;
        if (error == ENOENT)
            return { PlainFileCause::Missing, QStringLiteral("%1 is missing").arg(path) };
        // This is how O_NOFOLLOW reports a link at the name.
        if (error == ELOOP)
            return { PlainFileCause::Refused, linkRefusal(path) };
        // Names the kind where the open itself failed, as for a socket. A plain file without read
        // permission gets past this and is reported as NotRead.
        if (const QString refused = refusal(path); !refused.isEmpty())
            return { PlainFileCause::Refused, refused };
        errno = error;
        return { PlainFileCause::NotRead, QStringLiteral("cannot open %1: %2").arg(path, systemError()) };
    }
    struct stat status;
    // A folder or a pipe can be opened for reading without an error, so it is turned away here.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return { PlainFileCause::Refused, kindRefusal(path) };
    }
    // A file of exactly `maxBytes` is accepted.
    if (status.st_size > maxBytes) {
        ::close(fd);
        return { PlainFileCause::TooLarge,
            QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes) };
    }
    // A plain file's reads never wait; blocking mode is the callers' usual one.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        // The message is built before the close, which could change errno.
        const PlainFileResult<OpenPlainFile> failed(
            PlainFileCause::NotRead, QStringLiteral("cannot read %1: %2").arg(path, systemError()));
        ::close(fd);
        return failed;
    }
    return OpenPlainFile { fd, qint64(status.st_size) };
}

PlainFileResult<int> PlainFile::create(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // A device is never opened: the look comes first.
    struct stat status;
    // When lstat fails the open still goes ahead: it makes a missing file, or reports the real
    // error.
    if (::lstat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return { PlainFileCause::Refused,
            S_ISLNK(status.st_mode) ? linkRefusal(path, "written") : kindRefusal(path, "written") };
    // What is swapped in after the look: a link is not followed, and a pipe
    // with no reader fails at once, one with a reader is refused below.
    const int fd
        = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP)
            return { PlainFileCause::Refused, linkRefusal(path, "written") };
        // ENXIO comes from a pipe without a reader, EISDIR from a folder.
        if (error == ENXIO || error == EISDIR)
            return { PlainFileCause::Refused, kindRefusal(path, "written") };
        errno = error;
        return { PlainFileCause::NotRead, QStringLiteral("cannot write %1: %2").arg(path, systemError()) };
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return { PlainFileCause::Refused, kindRefusal(path, "written") };
    }
    const int flags = ::fcntl(fd, F_GETFL);
    // Emptied here and not with O_TRUNC in the open, so nothing is cut before the descriptor is
    // known to be a plain file.
    if (::ftruncate(fd, 0) != 0 || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const PlainFileResult<int> failed(
            PlainFileCause::NotRead, QStringLiteral("cannot write %1: %2").arg(path, systemError()));
        ::close(fd);
        return failed;
    }
    return fd;
}

PlainFileResult<QByteArray> PlainFile::read(const QString &path, qint64 maxBytes)
{
    const PlainFileResult<OpenPlainFile> opened = open(path, maxBytes);
    // The cause and message of open pass on unchanged.
    if (!opened)
        return PlainFileResult<QByteArray>(opened.outcome());
    const int fd = opened->fd;
    // One byte past the cap shows a file that grew meanwhile.
    QByteArray bytes;
    // The size is only a hint for the reservation; the loop reads until the end of the file,
    // whatever its length has become.
    bytes.reserve(qsizetype(opened->size) + 1);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the call before any byte arrived, so it is simply repeated.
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
        // Checked after each block, so at most one buffer beyond the cap is held: with a cap of
        // 100000, a second full block makes 131072 and stops the read.
        if (bytes.size() > maxBytes) {
            ::close(fd);
            return { PlainFileCause::TooLarge,
                QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes) };
        }
    }
    ::close(fd);
    // An empty file gives an empty array, which still counts as success.
    return bytes;
}

} // namespace platform
