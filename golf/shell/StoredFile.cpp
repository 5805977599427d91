/*
 * Reads whole files into memory up to a size limit and replaces files through
 * platform::replaceFile. Reading goes through openForReading(), which checks the path and the
 * opened descriptor; both write() overloads end in replace(), whose outcome they narrow to a
 * StoredFileCause.
 */
#include "golf/shell/StoredFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace golf {

namespace {

void report(QString *error, const QString &text)
{
    // A null `error` means the caller does not want the reason.
    if (error)
        *error = text;
}

} // namespace

std::optional<QByteArray> StoredFile::read(const QString &path, qint64 maxBytes, QString *error)
{
    QFile file(path);
    const StoredFileOutcome opened = openForReading(file, maxBytes);
    if (!opened) {
        report(error, opened.detail());
        return std::nullopt;
    }
    // One buffer of the file's size; a file that grew meanwhile shows as one
    // byte more than that.
    QByteArray bytes(file.size() + 1, Qt::Uninitialized);
    qint64 have = 0;
    // One read may return fewer bytes than asked for, so this repeats until the end of the file or
    // a full buffer.
    while (have < bytes.size()) {
        const qint64 got = file.read(bytes.data() + have, bytes.size() - have);
        if (got < 0) {
            report(error, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
            return std::nullopt;
        }
        if (got == 0)
            break;
        have += got;
    }
    if (have > maxBytes || have > file.size()) {
        report(error, QStringLiteral("%1 changed while it was read").arg(path));
        return std::nullopt;
    }
    // Cuts off the tail of the uninitialized buffer that no read has filled.
    bytes.truncate(have);
    return bytes;
}

StoredFileOutcome StoredFile::openForReading(QFile &file, qint64 maxBytes)
{
    using Cause = StoredFileCause;
    const QString path = file.fileName();
    const QFileInfo info(path);
    // Both tests follow symbolic links: a dangling link counts as Missing, a folder as NotAFile.
    if (!info.isFile())
        return { info.exists() ? Cause::NotAFile : Cause::Missing,
            QStringLiteral("%1 is not a file").arg(path) };
    // Opened without waiting, in case a pipe or device took the file's place
    // since it was looked at; it must still be a plain file once open.
    const int handle
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return { Cause::Unreadable, QStringLiteral("cannot open %1: %2").arg(path, qt_error_string(errno)) };
    struct stat opened = {};
    if (::fstat(handle, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(handle);
        return { Cause::NotAFile, QStringLiteral("%1 is not a file").arg(path) };
    }
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    // Once this succeeds, `file` owns the descriptor and closes it; until then each failure has to
    // close it here.
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return { Cause::Unreadable, QStringLiteral("cannot open %1: %2").arg(path, file.errorString()) };
    }
    // The limit is inclusive: with maxBytes 100, a file of 100 bytes passes and one of 101 is
    // TooLarge. After this refusal `file` is still open.
    if (file.size() > maxBytes)
        return { Cause::TooLarge, QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes) };
    return {};
}

StoredFileOutcome StoredFile::write(const QString &path, const QByteArray &bytes)
{
    // Thrown to leave the new file unplaced.
    struct NotWritten
    {
        QString why;
    };
    // The callback returns nothing, so a short or failed write leaves it as an exception, turned
    // into an outcome below. Other exception types are not caught here.
    try {
        return write(path, [&](QIODevice &file) {
            if (file.write(bytes) != bytes.size())
                throw NotWritten { QStringLiteral("cannot write %1: %2").arg(path, file.errorString()) };
        });
    } catch (const NotWritten &failure) {
        return { StoredFileCause::NotWritten, failure.why };
    }
}

StoredFileOutcome StoredFile::write(const QString &path, const std::function<void(QIODevice &file)> &fill)
{
    const platform::ReplacementOutcome outcome = replace(path, fill, std::nullopt);
    // Tested before the general failure, so that something other than a plain file at the path
    // gives NotAFile, not NotWritten.
    if (platform::foundKind(outcome.cause()) != platform::FileKind::Nothing)
        return { StoredFileCause::NotAFile, outcome.detail() };
    if (!outcome)
        return { StoredFileCause::NotWritten, outcome.detail() };
    return {};
}

platform::ReplacementOutcome StoredFile::replace(const QString &path,
    const std::function<void(QIODevice &file)> &fill, const std::optional<platform::FileStamp> &expected,
    platform::Links links)
{
    // The lambda passes the QFileDevice on as the plain QIODevice that `fill` expects.
    return platform::replaceFile(
        path, [&](QFileDevice &file) { fill(file); }, expected, links);
}

} // namespace golf
