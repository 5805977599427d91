#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;

namespace patcher {

class EntryStore;
class Index;
class Update;
class Version;

// The launcher's three kinds of stream, each read against its own
// allow-list: a version file holds one Version, an index one Index (with
// its Versions), a package one Update (with its Versions and a
// java.util.ArrayList of FileUpdates).
class PatcherStreams
{
public:
    PatcherStreams() = delete;

    // The one record of the stream; none, with the reason in `why`, when the
    // stream is damaged or holds anything else.
    static std::shared_ptr<Version> readVersion(const QByteArray &stream, QString *why = nullptr);
    static std::shared_ptr<Index> readIndex(const QByteArray &stream, QString *why = nullptr);
    // A package's entries are kept in memory apart from the stream.
    static std::shared_ptr<Update> readUpdate(const QByteArray &stream, QString *why = nullptr);
    // The package from the device's position to its end, read in pieces,
    // its entries' bytes put in `entries` as they are read.
    static std::shared_ptr<Update> readUpdate(QIODevice &device, EntryStore &entries, QString *why = nullptr);

    static QByteArray writeVersion(const Version &version);
};

} // namespace patcher
