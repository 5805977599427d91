#pragma once

#include "platform/objstream/ClassForm.h"
#include "platform/objstream/ClassRegistry.h"
#include "platform/objstream/DescriptorMemo.h"
#include "platform/objstream/StreamError.h"

#include <QByteArray>
#include <QIODevice>

#include <memory>
#include <vector>

namespace platform::objstream {

class WriterCore;

// Writes records as one object stream, in the form the reference platform
// writes them:
// - each record and each list once per identity, then referred back to;
// - each class descriptor once;
// - texts shared by value: each distinct text once, then referred back to;
// - dates are values: every date field writes its own java.util.Date, even
//   where two fields hold the same moment (so is every array).
// A record whose class the registry does not hold throws StreamError.
class ObjectWriter
{
public:
    // The registry (and the memo, if any) must outlive the writer. The memo of
    // the stream the data was read from keeps the identifiers it held.
    explicit ObjectWriter(const ClassRegistry &registry, const DescriptorMemo *memo = nullptr);
    // Writes the stream to `sink` in pieces as it goes, so that a large file
    // is never held whole; flush() writes the last piece. The sink must
    // outlive the writer; a failed write throws StreamError.
    ObjectWriter(QIODevice &sink, const ClassRegistry &registry, const DescriptorMemo *memo = nullptr);
    ~ObjectWriter();
    ObjectWriter(const ObjectWriter &) = delete;
    ObjectWriter &operator=(const ObjectWriter &) = delete;

    // One top-level object: a record or null. The stream refers back to
    // records by identity (their address), so every record written must stay
    // alive and unchanged until the writer is done; the writer keeps the
    // top-level records it is given as shared pointers alive itself.
    void writeObject(const Storable *record);
    template <class T> void writeObject(const std::shared_ptr<T> &record)
    {
        if (record)
            keptAlive.push_back(record);
        writeObject(static_cast<const Storable *>(record.get()));
    }

    // Writes a reset: what follows shares nothing with what came before.
    void reset();

    // Writes what is gathered to the sink.
    void flush();

    // Makes room for about `handles` objects, texts and descriptors, so
    // that a large stream does not grow its tables step by step.
    void reserve(qint64 handles);
    // The handles the stream has used since its start or last reset.
    qint64 handleCount() const;

    // The stream so far, header included (a writer without a sink).
    const QByteArray &bytes() const;

private:
    std::unique_ptr<WriterCore> core;
    std::vector<std::shared_ptr<const Storable>> keptAlive;
};

} // namespace platform::objstream
