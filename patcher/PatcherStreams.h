#pragma once

#include "platform/Outcome.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;

namespace patcher {

class EntryStore;
class Index;
class Update;
class Version;

// Why a stream gave no record.
enum class PatcherStreamCause {
    Done,
    // The stream is damaged, or holds what its kind does not allow.
    Damaged,
    // The stream holds null where its record belongs.
    NoRecord,
    // No file could be made to keep a package's entries in, or it did not
    // keep them.
    NoEntryStore,
};
template <class T> using PatcherStreamResult = platform::Result<std::shared_ptr<T>, PatcherStreamCause>;

// The launcher's three kinds of stream, each read against its own
// allow-list: a version file holds one Version, an index one Index (with
// its Versions), a package one Update (with its Versions and a
// java.util.ArrayList of FileUpdates).
class PatcherStreams
{
public:
    PatcherStreams() = delete;

    // The one record of the stream (never null), or why there is none: the
    // stream is damaged or holds anything else.
    static PatcherStreamResult<Version> readVersion(const QByteArray &stream);
    static PatcherStreamResult<Index> readIndex(const QByteArray &stream);
    // A package's entries are kept in memory apart from the stream.
    static PatcherStreamResult<Update> readUpdate(const QByteArray &stream);
    // The package from the device's position to its end, read in pieces,
    // its entries' bytes put in `entries` as they are read.
    static PatcherStreamResult<Update> readUpdate(QIODevice &device, EntryStore &entries);

    static QByteArray writeVersion(const Version &version);
};

} // namespace patcher
