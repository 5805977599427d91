/*
 * Turns a fetched list of update packages into four parallel arrays and answers what can be
 * installed from a given version. The constructors and load() both end in loadFetched(), which
 * replaces the arrays only after a successful parse and records the outcome in lastRead. The
 * lookups go through firstLeaving(), so one and the same entry decides the size, the next version
 * and the package. They use its position in the other arrays and dereference its versions
 * unchecked, which is why storedForm() names indexProblem() as its check.
 */
#include "patcher/Index.h"

#include "patcher/Config.h"
#include "patcher/LauncherLog.h"
#include "patcher/PatcherStreams.h"
#include "patcher/Update.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace patcher {

// An empty result means the index is sound. Sizes are not judged here: a negative one passes, and
// getUpdatesSize() deals with it.
QString indexProblem(const Index &index)
{
    const std::size_t count = index.oldVersion.size();
    const struct
    {
        const char *field;
        std::size_t length;
    } arrays[] = { { "newVersion", index.newVersion.size() }, { "fileName", index.fileName.size() },
        { "size", index.size.size() } };
    // Lengths come before the null tests, since the loop below uses positions of oldVersion in the
    // other arrays. With 3 old versions and 2 sizes the text is "an index whose size has 2 entries
    // and oldVersion 3".
    for (const auto &a : arrays) {
        if (a.length != count) {
            return QStringLiteral("an index whose %1 has %2 entries and oldVersion %3")
                .arg(QLatin1String(a.field))
                .arg(a.length)
                .arg(count);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!index.oldVersion[i])
            return QStringLiteral("an index with a null oldVersion at %1").arg(i);
        if (!index.newVersion[i])
            return QStringLiteral("an index with a null newVersion at %1").arg(i);
        if (index.fileName[i].isNull())
            return QStringLiteral("an index with a null fileName at %1").arg(i);
    }
    return {};
}

const platform::objstream::ClassForm &Index::storedForm()
{
    static const auto form
        = platform::objstream::ClassForm::build<Index>(QStringLiteral("patcher.Index"), serialVersionUID)
              .array(QStringLiteral("oldVersion"), &Index::oldVersion)
              .array(QStringLiteral("newVersion"), &Index::newVersion)
              .array(QStringLiteral("fileName"), &Index::fileName)
              .array(QStringLiteral("size"), &Index::size)
              .check(&indexProblem);
    return form;
}

FetchResult<QByteArray> Index::fetch(UpdateSource::Origin origin, const Cancellation *cancel)
{
    UpdateSource source(origin);
    source.setCancellation(cancel);
    return source.fetchIndex();
}

Index::Index(UpdateSource::Origin origin, const FetchResult<QByteArray> &fetched)
    : local(origin == UpdateSource::Origin::UpdatesFolder)
{
    // The address or path built here only names the index in messages; its bytes are already in
    // `fetched`.
    loadFetched(fetched,
        local ? QDir(Config::localUpdatesLocation()).filePath(QStringLiteral("index.idx"))
              : Config::inetUpdatesLocation() + QStringLiteral("index.idx"));
}

Index::Index(UpdateSource::Origin origin, const Cancellation *cancel)
    : Index(origin, fetch(origin, cancel))
{
}

// `local` is not touched, so getUpdate() still takes packages from the origin the constructor was
// given.
IndexOutcome Index::load(const QString &path)
{
    return loadFetched(
        UpdateSource(UpdateSource::Origin::UpdatesFolder).fetchFile(path, UpdateSource::MaxIndexBytes), path);
}

IndexOutcome Index::loadFetched(const FetchResult<QByteArray> &fetched, const QString &name)
{
    // The outcome starts as a failed fetch and is overwritten once there are bytes to parse.
    lastRead = { IndexCause::NotFetched, fetched.detail() };
    if (fetched) {
        const PatcherStreamResult<Index> read = PatcherStreams::readIndex(*fetched);
        if (read) {
            const Index &stored = **read;
            oldVersion = stored.oldVersion;
            newVersion = stored.newVersion;
            fileName = stored.fileName;
            size = stored.size;
            lastRead = {};
            return lastRead;
        }
        lastRead = { IndexCause::NotIndex, QStringLiteral("%1 holds no index: %2").arg(name, read.detail()) };
    }
    qCWarning(launcherLog).noquote() << "The update index was not read:" << lastRead.detail();
    return lastRead;
}

int Index::firstLeaving(const Version &version) const
{
    // When several entries leave the same version, the earliest in the list wins and the others
    // are not reached.
    for (std::size_t i = 0; i < oldVersion.size(); ++i) {
        if (oldVersion[i]->equals(version))
            return int(i);
    }
    return -1;
}

qint32 Index::isUpdateAvailable(const Version &version) const
{
    const int entry = firstLeaving(version);
    return entry < 0 ? -1 : size[std::size_t(entry)];
}

VersionPtr Index::getNewAfterUpdate(const Version &version) const
{
    const int entry = firstLeaving(version);
    return entry < 0 ? nullptr : newVersion[std::size_t(entry)];
}

// With packages 1 to 2 of size 10 and 2 to 3 of size 5 the result is 2 * 10 + 2 * 5 = 30. A
// further package 3 to 1 of size 4 makes it 38, and the walk ends as version 1 comes round again.
qint64 Index::getUpdatesSize(const Version &version) const
{
    qint64 total = 0;
    if (isUpdateAvailable(version) < 0)
        return total;
    std::vector<Version> passed;
    Version current = version;
    for (int entry = firstLeaving(current); entry >= 0; entry = firstLeaving(current)) {
        if (std::find(passed.begin(), passed.end(), current) != passed.end())
            break;
        passed.push_back(current);
        // Widened before it is doubled, as twice a size of 2^30 or more does not fit in 32 bits.
        total += 2 * qint64(std::max(size[std::size_t(entry)], 0));
        current = *newVersion[std::size_t(entry)];
    }
    return total;
}

std::shared_ptr<Update> Index::getUpdate(const Version &version, UpdateProgress *frame) const
{
    const int entry = firstLeaving(version);
    if (entry < 0)
        return nullptr;
    const std::size_t i = std::size_t(entry);
    auto update = std::make_shared<Update>(oldVersion[i], newVersion[i]);
    // Set before upload(), so that the package is loaded from where the index came from.
    update->setLocal(local);
    const QString name
        = oldVersion[i]->toString() + QLatin1Char('-') + newVersion[i]->toString() + QStringLiteral(".upd");
    if (!update->upload(name, frame, size[i]))
        return nullptr;
    return update;
}

bool Index::removeAllLocalUpdates() const
{
    const QDir folder(Config::localUpdatesLocation());
    for (const QString &name :
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (!QFile::remove(folder.filePath(name)))
            qCWarning(launcherLog).noquote() << "Cannot delete" << folder.filePath(name);
    }
    return false;
}

} // namespace patcher
