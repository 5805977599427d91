#pragma once

#include "platform/objstream/ClassForm.h"
#include "platform/objstream/ClassRegistry.h"
#include "platform/objstream/DescriptorMemo.h"
#include "platform/objstream/StreamError.h"

#include <QByteArray>
#include <QIODevice>

#include <memory>

namespace platform::objstream {

class ReaderCore;

// Reads the records of one object stream, checked against the allow-list of
// the kind of file it is. Every fault of the stream throws StreamError (what
// was expected, at which offset), and so does a failed allocation; after
// one, the reader refuses to go on.
//
// Everything a read builds (records, lists, texts, arrays, handles, class
// descriptors, and every value rebuilt from a back-reference) is charged to
// one memory allowance for the whole stream: a fixed amount plus a multiple
// of the stream's size. A read that would pass it stops with a StreamError.
class ObjectReader
{
public:
    static constexpr qint64 AllowanceBase = qint64(32) << 20;
    static constexpr qint64 AllowancePerStreamByte = 8;
    // The allowance of a stream of `streamBytes` bytes.
    static constexpr qint64 allowanceFor(qint64 streamBytes)
    {
        return AllowanceBase + AllowancePerStreamByte * streamBytes;
    }

    // Checks the stream header; the registry must outlive the reader.
    ObjectReader(const QByteArray &stream, const ClassRegistry &registry);
    // The stream from the device's position to its end, read in pieces as the
    // reader goes (a large one a piece ahead, on a thread of the reader's
    // own); the device must outlive the reader, or its reading ahead be
    // stopped first.
    ObjectReader(QIODevice &device, const ClassRegistry &registry);
    ~ObjectReader();
    ObjectReader(const ObjectReader &) = delete;
    ObjectReader &operator=(const ObjectReader &) = delete;

    // The next top-level object: a record of class T (or a subclass), or
    // null. Resets between top-level objects are taken in passing.
    template <class T> std::shared_ptr<T> readObject()
    {
        return std::dynamic_pointer_cast<T>(readObject(recordType<T>()));
    }
    std::shared_ptr<Storable> readObject(const RecordType &type);

    // Where the arrays of fields declared FormBuilder::storedBytes go; such
    // a field is a StreamError without one. The store must outlive the reads.
    void setByteArrayStore(ByteArrayStore *store);

    bool atEnd() const;
    qint64 offset() const;
    // The handles the stream has defined since its start or last reset.
    qint64 handleCount() const;
    // How much of the allowance the read has used so far.
    qint64 charged() const;

    // The class descriptors read so far, for writing the data back.
    const DescriptorMemo &memo() const;

    // Waits for the piece of the device being read ahead and reads no more
    // ahead: from then on the device is read only within readObject(), on
    // the caller's thread. Before a reader done with its device goes to
    // another thread, or outlives the device.
    void stopReadingAhead() noexcept;

private:
    std::unique_ptr<ReaderCore> core;
    bool failed = false;
};

} // namespace platform::objstream
