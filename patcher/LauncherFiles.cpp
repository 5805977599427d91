/*
 * Reads, replaces and opens files named relative to the installation folder. Each of these paths
 * first has its components walked with lstat, so that a link or other odd object on the way ends
 * the operation before a file is opened. Writing and opening then make the parent folder when it
 * is missing, while reading hands over to the platform's plain-file reader and translates its
 * cause. Refusals met while writing or opening go to the console and the failure log, which is
 * itself written through the same replace routine.
 */
#include "patcher/LauncherFiles.h"

#include "patcher/LauncherLog.h"
#include "patcher/PosixFile.h"
#include "platform/InstallFolder.h"
#include "platform/PlainFile.h"

#include <QDebug>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace patcher {

namespace {

const QString FailureLog = QStringLiteral("Logs/errorlog2.txt");

// The folder of `path` made when missing (one level).
LauncherFileOutcome makeFolderOf(const QString &path)
{
    // One level is enough for names such as "Config/version.vs", where the parent sits directly in
    // the installation folder. Callers run the refusal check first, so a link standing there has
    // already been turned away.
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
    struct stat status;
    if (::lstat(QFile::encodeName(folder).constData(), &status) == 0)
        return {};
    // EEXIST counts as success: something else may have made the folder between the lstat and this
    // call.
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0 && errno != EEXIST)
        return { LauncherFileCause::NotWritten,
            QStringLiteral("cannot create the folder %1: %2").arg(folder, PosixFile::errorText()) };
    return {};
}

LauncherFileCause launcherCause(platform::PlainFileCause cause)
{
    switch (cause) {
    case platform::PlainFileCause::Done:
        return LauncherFileCause::Done;
    case platform::PlainFileCause::Missing:
        return LauncherFileCause::Missing;
    case platform::PlainFileCause::Refused:
        return LauncherFileCause::Refused;
    case platform::PlainFileCause::TooLarge:
        return LauncherFileCause::TooLarge;
    case platform::PlainFileCause::NotRead:
        // Leaves the switch for the return below, which also covers a value outside the
        // enumeration.
        break;
    }
    return LauncherFileCause::NotRead;
}

} // namespace

QString LauncherFiles::onDisk(const QString &relative)
{
    return platform::InstallFolder::root() + QLatin1Char('/') + relative;
}

// Goes from the outermost component inwards: "Config/version.vs" checks Config, then
// Config/version.vs. The root itself is not examined, so an installation reached through a link
// still works.
QString LauncherFiles::refusal(const QString &relative, Holds holds)
{
    QString path = platform::InstallFolder::root();
    const QStringList components = relative.split(QLatin1Char('/'));
    for (int i = 0; i < components.size(); ++i) {
        path += QLatin1Char('/') + components[i];
        struct stat status;
        // A name that cannot be examined ends the walk without a refusal. This lets a file that
        // does not exist yet be created.
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            return {};
        if (S_ISLNK(status.st_mode))
            return QStringLiteral("%1 is a link: the launcher does not use it").arg(path);
        if (i + 1 < components.size() && !S_ISDIR(status.st_mode))
            return QStringLiteral("%1 is no folder").arg(path);
        // A pipe or device there would block the launcher or feed it
        // another's bytes.
        if (i + 1 == components.size() && !S_ISREG(status.st_mode)
            && (holds == Holds::File || !S_ISDIR(status.st_mode)))
            return QStringLiteral("%1 is no plain file: the launcher does not use it").arg(path);
    }
    return {};
}

bool LauncherFiles::refused(const QString &relative, Holds holds)
{
    const QString refused = refusal(relative, holds);
    if (refused.isEmpty())
        return false;
    report(relative, refused);
    return true;
}

// The comparison with the failure log's name also breaks a loop: writing that log calls write,
// whose refusal comes back here and would start the same write again.
void LauncherFiles::report(const QString &relative, const QString &refused)
{
    qCWarning(launcherLog).noquote() << refused;
    // The failure log's own refusal goes to the console only.
    if (relative != FailureLog)
        writeFailureLog(refused);
}

LauncherFileOutcome LauncherFiles::write(const QString &relative, const QByteArray &bytes)
{
    using Cause = LauncherFileCause;
    // The default check lets a folder at the name pass; the rename below then fails on it and the
    // result is NotWritten.
    const QString refused = refusal(relative);
    if (!refused.isEmpty()) {
        report(relative, refused);
        return { Cause::Refused, refused };
    }
    const QString path = onDisk(relative);
    if (LauncherFileOutcome folder = makeFolderOf(path); !folder)
        return folder;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // "Config/version.vs" gets the temporary "Config/.version.vs.fvnew". Staying in the same
    // folder keeps both names on one file system, which rename needs to replace the target in one
    // step.
    const QString temporary
        = path.left(slash + 1) + QLatin1Char('.') + path.mid(slash + 1) + QStringLiteral(".fvnew");
    const QByteArray temporaryName = QFile::encodeName(temporary);
    // O_TRUNC reuses a temporary left by an interrupted run, and O_NOFOLLOW makes the open fail if
    // a link stands at that name.
    const int fd
        = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return { Cause::NotWritten,
            QStringLiteral("cannot create %1: %2").arg(temporary, PosixFile::errorText()) };
    // The bytes are synced before the rename, so that a power loss cannot leave the final name
    // pointing at contents that did not reach the disk.
    bool written = PosixFile::writeAll(fd, bytes.constData(), bytes.size()) && ::fsync(fd) == 0;
    // Taken before close, which may overwrite errno. A close error counts only when everything
    // before it succeeded, so the first cause is the one returned.
    QString error = written ? QString() : PosixFile::errorText();
    if (::close(fd) != 0 && written) {
        written = false;
        error = PosixFile::errorText();
    }
    if (!written) {
        ::unlink(temporaryName.constData());
        return { Cause::NotWritten, QStringLiteral("cannot write %1: %2").arg(temporary, error) };
    }
    // The name itself may have become a link meanwhile; the move replaces
    // a link rather than following it.
    if (::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0) {
        error = PosixFile::errorText();
        ::unlink(temporaryName.constData());
        return { Cause::NotWritten, QStringLiteral("cannot move %1 into place: %2").arg(path, error) };
    }
    // The result is not used: the new file is already in place, so a failed folder sync still
    // counts as written.
    syncFolder(path.left(slash));
    return {};
}

LauncherFileResult<QByteArray> LauncherFiles::read(const QString &relative, qint64 maxBytes)
{
    // Unlike write, this does not report a refusal; the caller gets the detail and decides, as
    // InstalledVersion does for its version text.
    const QString refused = refusal(relative, Holds::File);
    if (!refused.isEmpty())
        return { LauncherFileCause::Refused, refused };
    platform::PlainFileResult<QByteArray> bytes = platform::PlainFile::read(onDisk(relative), maxBytes);
    if (!bytes)
        return { launcherCause(bytes.cause()), bytes.detail() };
    return std::move(bytes).value();
}

LauncherFileResult<int> LauncherFiles::openTruncated(const QString &relative)
{
    const QString refused = refusal(relative);
    if (!refused.isEmpty()) {
        report(relative, refused);
        return { LauncherFileCause::Refused, refused };
    }
    const QString path = onDisk(relative);
    if (const LauncherFileOutcome folder = makeFolderOf(path); !folder)
        return LauncherFileResult<int>(folder);
    // Not blocking on a pipe planted since the check; only a plain file
    // is kept, and only then emptied.
    const int fd = ::open(
        QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0)
        return { LauncherFileCause::NotWritten,
            QStringLiteral("cannot create %1: %2").arg(path, PosixFile::errorText()) };
    struct stat status;
    // Emptying waits until fstat has shown a regular file, which is why the open has no O_TRUNC.
    // Setting the flags to 0 clears O_NONBLOCK for the later writer; the access mode stays as
    // opened.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || ::ftruncate(fd, 0) != 0
        || ::fcntl(fd, F_SETFL, 0) != 0) {
        ::close(fd);
        const QString refused = QStringLiteral("%1 is no plain file: the launcher does not use it").arg(path);
        report(relative, refused);
        return { LauncherFileCause::Refused, refused };
    }
    return fd;
}

void LauncherFiles::writeFailureLog(const QString &text)
{
    // Because write replaces the file whole, the log holds the latest failure, not a history.
    if (const LauncherFileOutcome written = write(FailureLog, text.toUtf8()); !written)
        qCWarning(launcherLog).noquote() << "Cannot write the failure log:" << written.detail();
}

void LauncherFiles::writeReadBackLog(const QString &text)
{
    if (const LauncherFileOutcome written = write(QStringLiteral("Logs/errorlog3.txt"), text.toLocal8Bit());
        !written)
        qCWarning(launcherLog).noquote() << "Cannot write the read-back log:" << written.detail();
}

bool LauncherFiles::syncFolder(const QString &path)
{
    // A rename changes the folder's entries, so the folder's own descriptor must be synced;
    // O_DIRECTORY makes the open fail on anything else.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace patcher
