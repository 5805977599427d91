#pragma once

#include "platform/Outcome.h"
#include "platform/objstream/FieldIo.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace patcher {

// Why the bytes of a file to install could not be read.
enum class BytesCause {
    Done,
    // The range asked for is not within the file's bytes.
    OutOfRange,
    // The file that keeps them failed or ended early.
    Unreadable,
    // No file to keep them in could be made.
    NoFile,
};
using BytesOutcome = platform::Outcome<BytesCause>;

// The bytes of a file to install, read in pieces.
class FileBytes
{
public:
    virtual qint64 size() const = 0;
    // `count` bytes from `at` into `into`.
    virtual BytesOutcome read(qint64 at, char *into, qint64 count) const = 0;

protected:
    ~FileBytes() = default;
};

// The content of a package's file entry, kept in an EntryStore's file, not
// in memory: where it lies there.
class EntryBytes final : public FileBytes
{
public:
    class File;

    EntryBytes(std::shared_ptr<const File> file, qint64 offset, qint64 length);

    qint64 size() const override { return length; }
    BytesOutcome read(qint64 at, char *into, qint64 count) const override;
    // All of it, for writing the entry again.
    QByteArray bytes() const;

private:
    std::shared_ptr<const File> file;
    qint64 offset;
    qint64 length;
};

class EntryStore;
using EntryStoreResult = platform::Result<std::unique_ptr<EntryStore>, BytesCause>;

// Where the reader puts the file entries' bytes of a package as it reads
// them, so that a package is never held in memory: an unnamed file of its
// own in a folder of the installation (no other program can open it by a
// name, so it holds what was read and checked), or in memory for a package
// that is in memory already. The file goes with the last entry that uses it.
class EntryStore final : public platform::objstream::ByteArrayStore
{
public:
    // A store in `folder`, or why no file can be made there (NoFile).
    static EntryStoreResult inFolder(const QString &folder);
    static EntryStoreResult inMemory();

    void begin(qint64 length) override;
    platform::Outcome<platform::objstream::StoreCause> append(const uchar *bytes, qint64 count) override;
    std::shared_ptr<const void> end() override;

private:
    explicit EntryStore(std::shared_ptr<EntryBytes::File> file);

    std::shared_ptr<EntryBytes::File> file;
    qint64 start = 0;
    qint64 written = 0;
};

} // namespace patcher
