#include "platform/FileReplacement.h"

#include "platform/HeldFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <exception>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

ReplacementOutcome failed(int error, const QString &what, const QString &path)
{
    ReplacementOutcome outcome;
    outcome.failure = ReplacementOutcome::Failure::System;
    outcome.error = error;
    outcome.detail = QStringLiteral("%1 %2: %3").arg(what, path, qt_error_string(error));
    return outcome;
}

ReplacementOutcome changed(const QString &path)
{
    ReplacementOutcome outcome;
    outcome.failure = ReplacementOutcome::Failure::Changed;
    outcome.detail = QStringLiteral("%1 is no longer the file it was when last read or written").arg(path);
    return outcome;
}

// A folder's handle, closed with it.
class Folder
{
public:
    explicit Folder(const QByteArray &path)
        : handle(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~Folder()
    {
        if (handle >= 0)
            ::close(handle);
    }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;

    const int handle;
};

// Whether the name in `folder` still stands for the file open as `handle`.
bool nameIsFile(int folder, const QByteArray &name, int handle)
{
    struct stat byName = {};
    struct stat byHandle = {};
    return ::fstatat(folder, name.constData(), &byName, AT_SYMLINK_NOFOLLOW) == 0
        && ::fstat(handle, &byHandle) == 0 && byName.st_dev == byHandle.st_dev
        && byName.st_ino == byHandle.st_ino;
}

// Removes the temporaries of `prefix` that no running replacement holds: a
// replacement holds its temporary's lock from its creation to its rename.
void removeLeftovers(int folder, const QByteArray &prefix)
{
    const int listing = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (listing < 0)
        return;
    DIR *entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return;
    }
    while (const struct dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix))
            continue;
        const int handle = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (handle < 0)
            continue;
        struct stat info = {};
        if (::fstat(handle, &info) == 0 && S_ISREG(info.st_mode) && ::flock(handle, LOCK_EX | LOCK_NB) == 0
            && nameIsFile(folder, name, handle))
            ::unlinkat(folder, name.constData(), 0);
        ::close(handle);
    }
    ::closedir(entries);
}

QByteArray temporaryName(const QByteArray &prefix)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = prefix;
    for (int i = 0; i < 6; ++i)
        name += letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)];
    return name + ".tmp";
}

// The new file while it is written: its handle, with its lock, and its name
// in the folder once it has one.
class Temporary
{
public:
    Temporary(int folder, QByteArray prefix)
        : folder(folder)
        , prefix(std::move(prefix))
    {
    }
    ~Temporary() { discard(); }
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;

    // 0, or the error of the creation.
    int create(mode_t mode)
    {
#ifdef O_TMPFILE
        handle = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (handle >= 0) {
            ::flock(handle, LOCK_EX);
            return 0;
        }
#endif
        int error = EEXIST;
        for (int tries = 0; tries < 16; ++tries) {
            const QByteArray candidate = temporaryName(prefix);
            const int opened
                = ::openat(folder, candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (opened < 0) {
                error = errno;
                if (error == EEXIST)
                    continue;
                return error;
            }
            // A removal of leftovers that took the lock first may have
            // removed it.
            ::flock(opened, LOCK_EX);
            if (nameIsFile(folder, candidate, opened)) {
                handle = opened;
                name = candidate;
                return 0;
            }
            ::close(opened);
        }
        return error;
    }

    // 0, or the error of giving the unnamed file its name.
    int giveName()
    {
        if (!name.isEmpty())
            return 0;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(handle);
        int error = EEXIST;
        for (int tries = 0; tries < 16; ++tries) {
            const QByteArray candidate = temporaryName(prefix);
            if (::linkat(AT_FDCWD, self.constData(), folder, candidate.constData(), AT_SYMLINK_FOLLOW) == 0
                || ::linkat(handle, "", folder, candidate.constData(), AT_EMPTY_PATH) == 0) {
                name = candidate;
                return 0;
            }
            error = errno;
            if (error != EEXIST)
                return error;
        }
        return error;
    }

    // Once renamed into place, it is no longer a temporary.
    void placed()
    {
        name.clear();
    }

    void discard() noexcept
    {
        if (!name.isEmpty())
            ::unlinkat(folder, name.constData(), 0);
        name.clear();
        if (handle >= 0)
            ::close(std::exchange(handle, -1));
    }

    int handle = -1;
    QByteArray name;

private:
    const int folder;
    const QByteArray prefix;
};

} // namespace

QString temporaryPrefix(const QString &fileName)
{
    // FNV-1a of the name's bytes: short, and the same in every run.
    quint32 hash = 2166136261u;
    for (const char c : QFile::encodeName(fileName)) {
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    return QStringLiteral(".fairvale-%1-").arg(hash, 8, 16, QLatin1Char('0'));
}

int errorNumberOf(const QFileDevice &file)
{
    if (file.error() == QFileDevice::NoError)
        return 0;
    const QString text = file.errorString();
    for (const int error :
        { ENOSPC, EDQUOT, EIO, ENOTCONN, EROFS, EFBIG, ESTALE, ENODEV, ENXIO, EACCES, EPERM }) {
        if (text == qt_error_string(error))
            return error;
    }
    return 0;
}

ReplacementOutcome replaceFile(const QString &path, const std::function<void(QFileDevice &file)> &fill,
    const std::optional<FileStamp> &expected)
{
    // Through a link, the file it names is replaced, and the link stays.
    QString target = path;
    if (const QFileInfo info(path); info.isSymLink() && !info.symLinkTarget().isEmpty())
        target = info.symLinkTarget();
    const QFileInfo targetInfo(target);
    const QByteArray name = QFile::encodeName(targetInfo.fileName());
    const Folder folder(QFile::encodeName(targetInfo.absolutePath()));
    if (folder.handle < 0)
        return failed(errno, QStringLiteral("cannot open the folder of"), path);

    struct stat old = {};
    const bool replacing = ::fstatat(folder.handle, name.constData(), &old, 0) == 0;
    // A name too long, a share gone: said before anything is written.
    if (!replacing && errno != ENOENT)
        return failed(errno, QStringLiteral("cannot look at"), path);
    if (replacing && S_ISDIR(old.st_mode))
        return failed(EISDIR, QStringLiteral("cannot replace"), path);
    if (expected && replacing && !(FileStamp::of(old) == *expected))
        return changed(path);

    const QByteArray prefix = QFile::encodeName(temporaryPrefix(targetInfo.fileName()));
    removeLeftovers(folder.handle, prefix);
    Temporary temporary(folder.handle, prefix);
    // A new file is made as the process makes files (its umask); one that
    // replaces another is private until it takes the other's mode.
    if (const int error = temporary.create(replacing ? 0600 : 0666))
        return failed(error, QStringLiteral("cannot create a new file beside"), path);

    QFile file;
    if (!file.open(temporary.handle, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return failed(EBADF, QStringLiteral("cannot write"), path);
    // An exception leaves with the temporary removed.
    fill(file);
    if (!file.flush())
        return failed(errorNumberOf(file), QStringLiteral("cannot write"), path);
    file.close();

    if (replacing) {
        // The owner only as root; the group as one of its members.
        if (::fchown(temporary.handle, old.st_uid, old.st_gid) != 0) {
            [[maybe_unused]] const int groupOnly = ::fchown(temporary.handle, uid_t(-1), old.st_gid);
        }
        [[maybe_unused]] const int mode = ::fchmod(temporary.handle, old.st_mode & 07777);
    }
    if (::fdatasync(temporary.handle) != 0)
        return failed(errno, QStringLiteral("cannot complete"), path);
    if (const int error = temporary.giveName())
        return failed(error, QStringLiteral("cannot name the new file beside"), path);

    struct stat now = {};
    if (expected && ::fstatat(folder.handle, name.constData(), &now, 0) == 0
        && !(FileStamp::of(now) == *expected))
        return changed(path);
    // The file replaced is closed aside, so that the save does not wait for
    // the file system to free its blocks.
    FileCloser &closer = FileCloser::instance();
    HeldFile replaced(target);
    if (::renameat(folder.handle, temporary.name.constData(), folder.handle, name.constData()) != 0)
        return failed(errno, QStringLiteral("cannot move the new file into place as"), path);
    temporary.placed();

    ReplacementOutcome outcome;
    struct stat written = {};
    if (::fstat(temporary.handle, &written) == 0)
        outcome.written = FileStamp::of(written);
    temporary.discard();
    closer.close(std::move(replaced));
    return outcome;
}

} // namespace platform
