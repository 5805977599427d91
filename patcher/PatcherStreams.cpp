#include "patcher/PatcherStreams.h"

#include "patcher/EntryBytes.h"
#include "patcher/FileUpdate.h"
#include "patcher/Index.h"
#include "patcher/Update.h"
#include "patcher/Version.h"
#include "platform/objstream/ClassRegistry.h"
#include "platform/objstream/ObjectReader.h"
#include "platform/objstream/ObjectWriter.h"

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

template <class T, class Input>
std::shared_ptr<T> readOne(
    Input &stream, const ClassRegistry &classes, QString *why, EntryStore *entries = nullptr)
{
    try {
        platform::objstream::ObjectReader reader(stream, classes);
        reader.setByteArrayStore(entries);
        auto record = reader.readObject<T>();
        if (!record && why)
            *why = QStringLiteral("the stream holds null, a %1 expected").arg(T::storedForm().className());
        return record;
    } catch (const platform::objstream::StreamError &e) {
        if (why)
            *why = e.message();
        return nullptr;
    }
}

} // namespace

std::shared_ptr<Version> PatcherStreams::readVersion(const QByteArray &stream, QString *why)
{
    return readOne<Version>(stream, versionClasses(), why);
}

std::shared_ptr<Index> PatcherStreams::readIndex(const QByteArray &stream, QString *why)
{
    return readOne<Index>(stream, indexClasses(), why);
}

std::shared_ptr<Update> PatcherStreams::readUpdate(const QByteArray &stream, QString *why)
{
    const std::unique_ptr<EntryStore> entries = EntryStore::inMemory(why);
    if (!entries)
        return nullptr;
    return readOne<Update>(stream, packageClasses(), why, entries.get());
}

std::shared_ptr<Update> PatcherStreams::readUpdate(QIODevice &device, EntryStore &entries, QString *why)
{
    return readOne<Update>(device, packageClasses(), why, &entries);
}

QByteArray PatcherStreams::writeVersion(const Version &version)
{
    platform::objstream::ObjectWriter writer(versionClasses());
    writer.writeObject(&version);
    return writer.bytes();
}

} // namespace patcher
