#include "platform/FileReplacement.h"

#include "platform/HeldFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <exception>
#include <utility>

#include <climits>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {

namespace {

ReplacementOutcome failed(int error, const QString &what, const QString &path)
{
    return { systemCause(error), QStringLiteral("%1 %2: %3").arg(what, path, qt_error_string(error)) };
}

ReplacementOutcome changed(const QString &path)
{
    return { ReplacementCause::Changed,
        QStringLiteral("%1 is no longer the file it was when last read or written").arg(path) };
}

ReplacementOutcome notAFile(FileKind kind, const QString &path)
{
    const ReplacementCause cause = kind == FileKind::Folder ? ReplacementCause::Folder
        : kind == FileKind::Device                          ? ReplacementCause::Device
        : kind == FileKind::Fifo                            ? ReplacementCause::Fifo
        : kind == FileKind::Socket                          ? ReplacementCause::Socket
                                                            : ReplacementCause::Link;
    return { cause,
        QStringLiteral("%1 is %2, not a plain file: it is left as it is").arg(path, fileKindName(kind)) };
}

FileKind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::PlainFile;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    if (S_ISFIFO(mode))
        return FileKind::Fifo;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    return FileKind::Link;
}

// The path that `path` leads to through every link; `error` ELOOP when the
// chain is longer than the system itself would follow.
QByteArray followLinks(QByteArray path, int &error)
{
    error = 0;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info = {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        QByteArray next(qsizetype(PATH_MAX), Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), next.data(), std::size_t(next.size()));
        if (length < 0 || length >= next.size())
            return path;
        next.truncate(length);
        // A relative target is read from the link's own folder, as the
        // system reads it (".." included, never shortened by hand).
        if (!next.startsWith('/')) {
            const qsizetype slash = path.lastIndexOf('/');
            if (slash >= 0)
                next.prepend(path.left(slash + 1));
        }
        path = std::move(next);
    }
    error = ELOOP;
    return path;
}

// A handle of the system's own, closed with it.
struct Handle
{
    explicit Handle(int handle)
        : handle(handle)
    {
    }
    ~Handle()
    {
        if (handle >= 0)
            ::close(handle);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;

    const int handle;
};

// Gives the new file open as `to` the extended attributes of the file at
// `from`: its access list (unless `withAccessList` is false: it would
// bring back a mode the new file does not take) and the users' and the
// system's own attributes, as far as the process may set them.
void copyAttributes(const QByteArray &from, int to, bool withAccessList)
{
    const ssize_t listed = ::llistxattr(from.constData(), nullptr, 0);
    if (listed <= 0)
        return;
    QByteArray names(qsizetype(listed), Qt::Uninitialized);
    const ssize_t got = ::llistxattr(from.constData(), names.data(), std::size_t(names.size()));
    if (got <= 0)
        return;
    names.truncate(got);
    for (const QByteArray &attribute : names.split('\0')) {
        if (attribute.isEmpty() || (!withAccessList && attribute == "system.posix_acl_access"))
            continue;
        const ssize_t size = ::lgetxattr(from.constData(), attribute.constData(), nullptr, 0);
        if (size < 0)
            continue;
        QByteArray value(qsizetype(size), Qt::Uninitialized);
        const ssize_t read
            = ::lgetxattr(from.constData(), attribute.constData(), value.data(), std::size_t(size));
        if (read < 0)
            continue;
        [[maybe_unused]] const int set
            = ::fsetxattr(to, attribute.constData(), value.constData(), std::size_t(read), 0);
    }
}

// Writes the new contents over the file `name` in `folder` (described by
// `old`), where no new file can be made beside it: whole in memory first,
// so that a failing `fill` leaves the file as it was, then over the file,
// cut to its new length and flushed.
ReplacementOutcome writeInPlace(int folder, const QByteArray &name, const struct stat &old,
    const std::optional<FileStamp> &expected, const std::function<void(QFileDevice &file)> &fill,
    const QString &path)
{
    const Handle target(
        ::openat(folder, name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (target.handle < 0)
        return failed(errno, QStringLiteral("cannot write"), path);
    struct stat now = {};
    if (::fstat(target.handle, &now) != 0)
        return failed(errno, QStringLiteral("cannot look at"), path);
    if (now.st_dev != old.st_dev || now.st_ino != old.st_ino || !S_ISREG(now.st_mode))
        return changed(path);

    const Handle memory(::memfd_create("fairvale-save", MFD_CLOEXEC));
    if (memory.handle < 0)
        return failed(errno, QStringLiteral("cannot make room in memory to write"), path);
    QFile buffer;
    if (!buffer.open(memory.handle, QIODevice::ReadWrite, QFileDevice::DontCloseHandle))
        return failed(EBADF, QStringLiteral("cannot write"), path);
    fill(buffer);
    if (!buffer.flush())
        return failed(errorNumberOf(buffer), QStringLiteral("cannot make room in memory to write"), path);
    buffer.close();
    const off_t size = ::lseek(memory.handle, 0, SEEK_END);
    if (size < 0)
        return failed(errno, QStringLiteral("cannot write"), path);

    if (expected && (::fstat(target.handle, &now) != 0 || !(FileStamp::of(now) == *expected)))
        return changed(path);
    // Room for the whole file first, where the file system can say so: a
    // full disk then stops the save before the old contents are touched.
    if (size > 0 && ::fallocate(target.handle, 0, 0, size) != 0 && (errno == ENOSPC || errno == EDQUOT))
        return failed(errno, QStringLiteral("cannot write"), path);
    QByteArray chunk(qsizetype(1) << 20, Qt::Uninitialized);
    for (off_t at = 0; at < size;) {
        const ssize_t got = ::pread(memory.handle, chunk.data(), std::size_t(chunk.size()), at);
        if (got <= 0)
            return failed(got < 0 ? errno : EIO, QStringLiteral("cannot write"), path);
        for (ssize_t done = 0; done < got;) {
            const ssize_t put
                = ::pwrite(target.handle, chunk.constData() + done, std::size_t(got - done), at + done);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return failed(put < 0 ? errno : EIO, QStringLiteral("cannot write over"), path);
            done += put;
        }
        at += got;
    }
    if (::ftruncate(target.handle, size) != 0)
        return failed(errno, QStringLiteral("cannot write over"), path);
    if (::fsync(target.handle) != 0)
        return failed(errno, QStringLiteral("cannot complete"), path);
    return ::fstat(target.handle, &now) == 0 ? FileStamp::of(now) : FileStamp();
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

FileKind fileKindAt(const QString &path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return FileKind::Nothing;
    return kindOf(info.st_mode);
}

QString fileKindName(FileKind kind)
{
    switch (kind) {
    case FileKind::Nothing:
        return QStringLiteral("nothing");
    case FileKind::PlainFile:
        return QStringLiteral("a file");
    case FileKind::Folder:
        return QStringLiteral("a folder");
    case FileKind::Device:
        return QStringLiteral("a device");
    case FileKind::Fifo:
        return QStringLiteral("a named pipe");
    case FileKind::Socket:
        return QStringLiteral("a socket");
    case FileKind::Link:
        return QStringLiteral("a link");
    }
    return QStringLiteral("no plain file");
}

FileKind foundKind(ReplacementCause cause)
{
    switch (cause) {
    case ReplacementCause::Folder:
        return FileKind::Folder;
    case ReplacementCause::Device:
        return FileKind::Device;
    case ReplacementCause::Fifo:
        return FileKind::Fifo;
    case ReplacementCause::Socket:
        return FileKind::Socket;
    case ReplacementCause::Link:
        return FileKind::Link;
    default:
        return FileKind::Nothing;
    }
}

ReplacementCause systemCause(int error)
{
    switch (error) {
    case ENAMETOOLONG:
        return ReplacementCause::NameTooLong;
    case ENOSPC:
    case EDQUOT:
        return ReplacementCause::DiskFull;
    case EROFS:
        return ReplacementCause::ReadOnlyDisk;
    case EIO:
    case ENOTCONN:
    case ESTALE:
    case ENODEV:
    case ENXIO:
        return ReplacementCause::Disconnected;
    default:
        return ReplacementCause::System;
    }
}

int errorNumberOf(ReplacementCause cause)
{
    switch (cause) {
    case ReplacementCause::NameTooLong:
        return ENAMETOOLONG;
    case ReplacementCause::DiskFull:
        return ENOSPC;
    case ReplacementCause::ReadOnlyDisk:
        return EROFS;
    case ReplacementCause::Disconnected:
        return EIO;
    default:
        return 0;
    }
}

QString linkedFile(const QString &path)
{
    int error = 0;
    const QByteArray file = followLinks(QFile::encodeName(path), error);
    return error ? QString() : QFile::decodeName(file);
}

ReplacementOutcome replaceFile(const QString &path, const std::function<void(QFileDevice &file)> &fill,
    const std::optional<FileStamp> &expected, Links links)
{
    int linkError = 0;
    const QByteArray target
        = links == Links::Follow ? followLinks(QFile::encodeName(path), linkError) : QFile::encodeName(path);
    if (linkError)
        return failed(linkError, QStringLiteral("cannot follow the links of"), path);
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray name = target.mid(slash + 1);
    const QByteArray folderPath = slash < 0 ? QByteArray(".")
        : slash == 0                        ? QByteArray("/")
                                            : target.left(slash);
    if (name.isEmpty())
        return notAFile(FileKind::Folder, path);
    const Folder folder(folderPath);
    if (folder.handle < 0)
        return failed(errno, QStringLiteral("cannot open the folder of"), path);

    struct stat old = {};
    const bool there = ::fstatat(folder.handle, name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    // A name too long, a share gone: said before anything is written.
    if (!there && errno != ENOENT)
        return failed(errno, QStringLiteral("cannot look at"), path);
    if (expected && there && !(FileStamp::of(old) == *expected))
        return changed(path);
    // Only a plain file is replaced; a link is where the name itself is
    // replaced, as a new file.
    const bool replacing = there && S_ISREG(old.st_mode);
    if (there && !replacing && !(links == Links::ReplaceName && S_ISLNK(old.st_mode)))
        return notAFile(kindOf(old.st_mode), path);
    // Root may write any file; anyone else only as its mode and access list
    // allow. The rename would replace it regardless.
    if (replacing && ::faccessat(folder.handle, name.constData(), W_OK, AT_EACCESS) != 0)
        return failed(errno, QStringLiteral("may not write"), path);

    const QByteArray prefix = QFile::encodeName(temporaryPrefix(QFile::decodeName(name)));
    removeLeftovers(folder.handle, prefix);
    Temporary temporary(folder.handle, prefix);
    // A new file is made as the process makes files (its umask); one that
    // replaces another is private until it takes the other's mode, unless
    // the other's owner could not read it: it then has a new file's mode.
    const bool keepsMode = replacing && (old.st_mode & S_IRUSR);
    if (const int error = temporary.create(keepsMode ? 0600 : 0666)) {
        // No new file beside it: the writable file is written in place.
        if (replacing && (error == EACCES || error == EPERM))
            return writeInPlace(folder.handle, name, old, expected, fill, path);
        return failed(error, QStringLiteral("cannot create a new file beside"), path);
    }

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
        if (keepsMode) {
            [[maybe_unused]] const int mode = ::fchmod(temporary.handle, old.st_mode & 07777);
        }
        copyAttributes(target, temporary.handle, keepsMode);
    }
    if (::fdatasync(temporary.handle) != 0)
        return failed(errno, QStringLiteral("cannot complete"), path);
    if (const int error = temporary.giveName())
        return failed(error, QStringLiteral("cannot name the new file beside"), path);

    struct stat now = {};
    if (expected && ::fstatat(folder.handle, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0
        && !(FileStamp::of(now) == *expected))
        return changed(path);
    // The file replaced is closed aside, so that the save does not wait for
    // the file system to free its blocks.
    FileCloser &closer = FileCloser::instance();
    HeldFile replaced(replacing ? QFile::decodeName(target) : QString());
    if (::renameat(folder.handle, temporary.name.constData(), folder.handle, name.constData()) != 0)
        return failed(errno, QStringLiteral("cannot move the new file into place as"), path);
    temporary.placed();
    closer.close(std::move(replaced));
    // The new name is on the disk before the save is told done: otherwise a
    // power cut may bring the old file back. Some file systems cannot flush
    // a folder, and need not.
    if (::fsync(folder.handle) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EROFS)
        return failed(errno, QStringLiteral("cannot complete the folder of"), path);

    struct stat written = {};
    const FileStamp stamp = ::fstat(temporary.handle, &written) == 0 ? FileStamp::of(written) : FileStamp();
    temporary.discard();
    return stamp;
}

} // namespace platform
