/*
 * Keeps the contents of package entries in one temporary file and reads them back by position. The
 * reader calls begin(), append() for each piece, then end(), which returns an EntryBytes holding
 * the entry's offset and length. The store and its entries share the open file through a shared
 * pointer, so entries stay readable after the store is gone, and the descriptor closes with the
 * last holder.
 */
#include "patcher/EntryBytes.h"

#include "patcher/PosixFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace patcher {

// Owns the descriptor and closes it once; copying is barred because a second copy would close the
// same number again. The name serves only error messages.
class EntryBytes::File
{
public:
    File(int fd, QString name)
        : fd(fd)
        , name(std::move(name))
    {
    }
    ~File() { ::close(fd); }
    File(const File &) = delete;
    File &operator=(const File &) = delete;

    const int fd;
    const QString name;
};

EntryBytes::EntryBytes(std::shared_ptr<const File> file, qint64 offset, qint64 length)
    : file(std::move(file))
    , offset(offset)
    , length(length)
{
}

BytesOutcome EntryBytes::read(qint64 at, char *into, qint64 count) const
{
    // Subtracting keeps the test free of overflow, which at + count could cause. With a length of
    // 10, 3 bytes from 8 are refused since 3 > 2, while 0 bytes from 10 are allowed.
    if (at < 0 || count < 0 || count > length - at)
        return { BytesCause::OutOfRange,
            QStringLiteral("no bytes %1 to %2 in an entry of %3").arg(at).arg(at + count).arg(length) };
    for (qint64 have = 0; have < count;) {
        // pread() leaves the file position alone, so reading an entry does not move the place
        // where append() writes next. It may return fewer bytes than asked, hence the loop.
        const ssize_t got = ::pread(file->fd, into + have, std::size_t(count - have), offset + at + have);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means the end of the file and sets no errno, so it gets its own text.
        if (got <= 0)
            return { BytesCause::Unreadable,
                QStringLiteral("cannot read the package's entries from %1: %2")
                    .arg(file->name, got < 0 ? PosixFile::errorText() : QStringLiteral("it ends early")) };
        have += got;
    }
    return {};
}

QByteArray EntryBytes::bytes() const
{
    QByteArray whole(length, Qt::Uninitialized);
    if (!read(0, whole.data(), length))
        return {};
    return whole;
}

EntryStore::EntryStore(std::shared_ptr<EntryBytes::File> file)
    : file(std::move(file))
{
}

EntryStoreResult EntryStore::inFolder(const QString &folder)
{
    const QByteArray path = PosixFile::native(folder);
    int fd = ::open(path.constData(), O_RDWR | O_TMPFILE | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
        // A file system without unnamed files: a named one, gone at once.
        const QByteArray named = path + "/.fventries";
        ::unlink(named.constData());
        // O_EXCL insists on a new file, which is why a leftover of that name is removed first. The
        // descriptor stays usable after the name is unlinked.
        fd = ::open(named.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::unlink(named.constData());
    }
    if (fd < 0)
        return { BytesCause::NoFile,
            QStringLiteral("cannot make a file for the package's entries in %1: %2")
                .arg(folder, PosixFile::errorText()) };
    return std::unique_ptr<EntryStore>(new EntryStore(std::make_shared<EntryBytes::File>(fd, folder)));
}

EntryStoreResult EntryStore::inMemory()
{
    const int fd = ::memfd_create("package entries", MFD_CLOEXEC);
    if (fd < 0)
        return { BytesCause::NoFile,
            QStringLiteral("cannot keep the package's entries: %1").arg(PosixFile::errorText()) };
    return std::unique_ptr<EntryStore>(
        new EntryStore(std::make_shared<EntryBytes::File>(fd, QStringLiteral("memory"))));
}

void EntryStore::begin(qint64)
{
    // Entries lie one after another, so the new one starts where the last ended; the announced
    // length is not needed.
    start = written;
}

platform::Outcome<platform::objstream::StoreCause> EntryStore::append(const uchar *bytes, qint64 count)
{
    if (!PosixFile::writeAll(file->fd, reinterpret_cast<const char *>(bytes), count))
        return { platform::objstream::StoreCause::NotKept,
            QStringLiteral("cannot keep the package's entries in %1: %2")
                .arg(file->name, PosixFile::errorText()) };
    written += count;
    return {};
}

std::shared_ptr<const void> EntryStore::end()
{
    // After 100 bytes of earlier entries, begin() sets start to 100; appending 40 makes written
    // 140, so the entry is offset 100, length 40.
    return std::make_shared<const EntryBytes>(file, start, written - start);
}

} // namespace patcher
