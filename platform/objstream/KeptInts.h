#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <mutex>
#include <vector>

class QFileDevice;

namespace platform::objstream {

class ArraySource;

// An int array ([I) as a field holds it: its elements in memory, or left in
// the file it was read from (ArraySource), read at their first use and
// copied from file to file by a save. Null is no array. Copies share the
// elements.
class KeptInts
{
public:
    using Elements = std::vector<qint32>;

    // Elements still in a file: where they are, and once read, the
    // elements themselves for every holder.
    class Run
    {
    public:
        Run(std::shared_ptr<ArraySource> source, qint64 fileOffset, qint64 count);

        qint64 size() const { return count; }
        // The elements, read from the file at the first call; null, with
        // the reason in failure(), when they cannot be read.
        std::shared_ptr<const Elements> elements() const;
        QString failure() const;
        bool inMemory() const;
        // Puts the elements' big-endian bytes (4 a element) at `to`: straight
        // from the file while they are only there (a save of a file read
        // takes them without building them). False, with the reason in
        // failure(), when they cannot be read.
        bool bigEndianInto(uchar *to) const;

    private:
        friend class ArraySource;
        // Under the source's lock of its file: the elements' bytes as the
        // file holds them.
        bool readLocked(uchar *to) const;

        std::shared_ptr<ArraySource> source;
        qint64 fileOffset;
        qint64 count;
        mutable std::mutex mutex;
        mutable std::shared_ptr<const Elements> read;
        mutable QString problem;
    };

    KeptInts() = default;
    KeptInts(std::shared_ptr<const Elements> elements)
        : held(std::move(elements))
    {
    }
    explicit KeptInts(std::shared_ptr<const Run> run)
        : run(std::move(run))
    {
    }

    bool isNull() const { return !held && !run; }
    qint64 size() const { return held ? qint64(held->size()) : run ? run->size() : 0; }
    // Null for no array, or for elements that cannot be read from their file.
    std::shared_ptr<const Elements> elements() const { return held ? held : run ? run->elements() : nullptr; }
    // Null when the elements were in memory from the start.
    const std::shared_ptr<const Run> &keptRun() const { return run; }
    // Whether the elements are still only in their file.
    bool inFile() const { return run && !run->inMemory(); }
    // The elements' big-endian bytes at `to` (4 a element); false where
    // they cannot be read from their file.
    bool bigEndianInto(uchar *to) const;

private:
    std::shared_ptr<const Elements> held;
    std::shared_ptr<const Run> run;
};

// A file whose int arrays a read leaves where they are (the arrays of fields
// declared FormBuilder::keptInts). The file stays open for reading while any
// of them is kept, and a lease on it has the system tell this process before
// anyone (this process too) opens it for writing or truncates it: every
// array still in the file is then read into memory first, and only then is
// the other opener let through. Where no lease can be taken (a file of
// another user, a file system without leases, a file open for writing, a
// short lease-break time), open() gives null and the arrays are read into
// memory as the stream is read.
class ArraySource : public std::enable_shared_from_this<ArraySource>
{
public:
    // The file from its position on; it must be open for reading.
    static std::shared_ptr<ArraySource> open(QFileDevice &file);
    ~ArraySource();
    ArraySource(const ArraySource &) = delete;
    ArraySource &operator=(const ArraySource &) = delete;

    // The array of `count` elements whose bytes start `streamOffset` bytes
    // from where the source was opened; null once the arrays are no longer
    // kept (the lease broken).
    std::shared_ptr<const KeptInts::Run> keep(qint64 streamOffset, qint64 count);
    // Reads every array still kept into memory and gives up the lease.
    void letGo();
    // What the lease says now; lets go when it is being broken.
    void checkLease();

    QString fileName() const { return name; }

private:
    friend class KeptInts::Run;
    struct Private
    {
    };

public:
    ArraySource(Private, int handle, qint64 base, QString name);

private:
    const int handle;
    const qint64 base;
    const QString name;
    // Held while the file is read, and to give up the lease.
    std::mutex fileMutex;
    bool released = false; // the file may have changed since
    std::mutex runsMutex;
    bool keeping = true;
    std::vector<std::weak_ptr<const KeptInts::Run>> runs;
};

} // namespace platform::objstream
