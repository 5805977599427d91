/*
 * Turns byte streams into the launcher's records, and a version back into bytes. Each reader picks
 * the class list of its kind of stream and passes it to readOne, which runs the object reader and
 * turns its exceptions into a cause with a message. Package reads also pass an entry store for the
 * bytes of their files. Writing a version uses the same class list as reading one, so the two must
 * change together.
 */
#include "patcher/PatcherStreams.h"

#include "patcher/EntryBytes.h"
#include "patcher/FileUpdate.h"
#include "patcher/Index.h"
#include "patcher/Update.h"
#include "patcher/Version.h"
#include "platform/objstream/ClassRegistry.h"
#include "platform/objstream/ObjectReader.h"
#include "platform/objstream/ObjectWriter.h"
#include "platform/objstream/StreamError.h"

namespace patcher {

namespace {

using platform::objstream::ClassRegistry;
using platform::objstream::PlatformClass;

const ClassRegistry &versionClasses()
{
    static const ClassRegistry classes({ &Version::storedForm() }, {});
    return classes;
}

const ClassRegistry &indexClasses()
{
    static const ClassRegistry classes({ &Index::storedForm(), &Version::storedForm() }, {});
    return classes;
}

const ClassRegistry &packageClasses()
{
    static const ClassRegistry classes(
        { &Update::storedForm(), &FileUpdate::storedForm(), &Version::storedForm() },
        { PlatformClass::ArrayList });
    return classes;
}

// Input is a byte array or a device, so both forms of readUpdate share this one path. Without a
// store, as for versions and indexes, the reader is given null.
template <class T, class Input>
PatcherStreamResult<T> readOne(Input &stream, const ClassRegistry &classes, EntryStore *entries = nullptr)
{
    try {
        platform::objstream::ObjectReader reader(stream, classes);
        reader.setByteArrayStore(entries);
        auto record = reader.readObject<T>();
        if (!record)
            return { PatcherStreamCause::NoRecord,
                QStringLiteral("the stream holds null, a %1 expected").arg(T::storedForm().className()) };
        return record;
    } catch (const platform::objstream::BytesNotKept &e) {
        // Kept apart from a damaged stream because Update::load reports the two differently:
        // NoEntryStore becomes NotStored there, Damaged becomes NotRead.
        return { PatcherStreamCause::NoEntryStore, e.message() };
    } catch (const platform::objstream::StreamError &e) {
        return { PatcherStreamCause::Damaged, e.message() };
    }
}

} // namespace

PatcherStreamResult<Version> PatcherStreams::readVersion(const QByteArray &stream)
{
    return readOne<Version>(stream, versionClasses());
}

PatcherStreamResult<Index> PatcherStreams::readIndex(const QByteArray &stream)
{
    return readOne<Index>(stream, indexClasses());
}

PatcherStreamResult<Update> PatcherStreams::readUpdate(const QByteArray &stream)
{
    const EntryStoreResult entries = EntryStore::inMemory();
    if (!entries)
        return { PatcherStreamCause::NoEntryStore, entries.detail() };
    return readOne<Update>(stream, packageClasses(), entries->get());
}

PatcherStreamResult<Update> PatcherStreams::readUpdate(QIODevice &device, EntryStore &entries)
{
    return readOne<Update>(device, packageClasses(), &entries);
}

QByteArray PatcherStreams::writeVersion(const Version &version)
{
    platform::objstream::ObjectWriter writer(versionClasses());
    writer.writeObject(&version);
    return writer.bytes();
}

} // namespace patcher
