/*
 * Takes one update package from its file to the installed state. fetch gets the checked file, load
 * reads it into a separate record and takes over its fields only when they fit the versions
 * expected here, and installFiles applies the entries in list order through one transaction. The
 * loaded flag joins the two halves: until a load has succeeded, installFiles writes nothing.
 * Failures come back as a cause with a reason, and progress goes to the frame when there is one.
 */
#include "patcher/Update.h"

#include "patcher/Cancellation.h"
#include "patcher/Config.h"
#include "patcher/InstallPath.h"
#include "patcher/InstallTransaction.h"
#include "patcher/LauncherFiles.h"
#include "patcher/LauncherLog.h"
#include "patcher/PatcherStreams.h"
#include "patcher/UpdateProgress.h"
#include "platform/InstallFolder.h"

#include <QDebug>
#include <QFile>

namespace patcher {

// Gives the first problem found, or an empty text for none. It is the check of the stored form,
// and refusal relies on it: that method dereferences both versions, the list and its entries
// without testing them.
QString packageProblem(const Update &update)
{
    if (!update.oldVersion)
        return QStringLiteral("a package with no oldVersion");
    if (!update.newVersion)
        return QStringLiteral("a package with no newVersion");
    if (!update.files)
        return QStringLiteral("a package with no files");
    for (int i = 0; i < update.files->size(); ++i) {
        if (!update.files->at(i))
            return QStringLiteral("a package with a null entry at %1 of files").arg(i);
    }
    return {};
}

const platform::objstream::ClassForm &Update::storedForm()
{
    static const auto form
        = platform::objstream::ClassForm::build<Update>(QStringLiteral("patcher.Update"), serialVersionUID)
              .record(QStringLiteral("oldVersion"), &Update::oldVersion)
              .arrayList(QStringLiteral("files"), &Update::files)
              .record(QStringLiteral("newVersion"), &Update::newVersion)
              .int32(QStringLiteral("totalSize"), &Update::totalSize)
              .check(&packageProblem);
    return form;
}

Update::Update(VersionPtr oldVersion, VersionPtr newVersion)
    : oldVersion(std::move(oldVersion))
    , newVersion(std::move(newVersion))
{
}

// A missing version shows as empty text. The size needs its own arg call because the first takes
// strings only; by then %4 is the one place left to fill.
QString Update::statusText(const char *doing, qint64 size) const
{
    return QStringLiteral("%1 Update.... Version %2 to %3 (%4 bytes)")
        .arg(QLatin1String(doing), oldVersion ? oldVersion->toDotString() : QString(),
            newVersion ? newVersion->toDotString() : QString())
        .arg(size);
}

// Logs the reason and returns it with its cause, as the next two helpers do for their own cause
// types. A failure should pass through one of them once, or it appears in the log twice.
InstallStepOutcome Update::failed(InstallCause cause, const QString &reason)
{
    qCWarning(launcherLog).noquote() << reason;
    return { cause, reason };
}

InstallOutcome Update::notInstalled(PackageInstallCause cause, const QString &reason)
{
    qCWarning(launcherLog).noquote() << reason;
    return { cause, reason };
}

LoadOutcome Update::notLoaded(PackageLoadCause cause, const QString &reason)
{
    qCWarning(launcherLog).noquote() << reason;
    return { cause, reason };
}

// Compares a package just read with what this record expects. A version this record does not have
// is not compared, so a default-constructed record accepts a package between any two versions; the
// entries' places are tested in either case.
QString Update::refusal(const Update &stored) const
{
    if (oldVersion && !stored.oldVersion->equals(*oldVersion)) {
        return QStringLiteral("the package starts from %1, not from %2")
            .arg(stored.oldVersion->toDotString(), oldVersion->toDotString());
    }
    // The chain is the index's: a package leading elsewhere would take the
    // installation back along it, or past what the index offers.
    if (newVersion && !stored.newVersion->equals(*newVersion)) {
        return QStringLiteral("the package leads to %1, not to %2")
            .arg(stored.newVersion->toDotString(), newVersion->toDotString());
    }
    for (const FileUpdatePtr &entry : *stored.files) {
        if (const InstallPathResult relative = InstallPath::relative(entry->getLocation()); !relative)
            return QStringLiteral("the package has an entry outside the installation folder: %1")
                .arg(relative.detail());
    }
    return {};
}

FetchResult<CheckedPackage> Update::fetch(const QString &fileName, UpdateProgress *frame, qint32 size)
{
    if (frame)
        frame->setStatus(statusText(local ? "Loading" : "Downloading", size));
    UpdateSource source(local ? UpdateSource::Origin::UpdatesFolder : UpdateSource::Origin::Server);
    source.setCancellation(cancellation);
    FetchResult<CheckedPackage> fetched = source.fetchPackage(fileName, size);
    if (!fetched)
        qCWarning(launcherLog).noquote() << fetched.detail();
    return fetched;
}

LoadOutcome Update::upload(const QString &fileName, UpdateProgress *frame, qint32 size)
{
    const FetchResult<CheckedPackage> fetched = fetch(fileName, frame, size);
    // fetch has logged this reason already, so it is not sent through notLoaded.
    if (!fetched)
        return { PackageLoadCause::NotFetched, fetched.detail() };
    return load(*fetched, fileName, frame);
}

LoadOutcome Update::load(const CheckedPackage &package, const QString &fileName, UpdateProgress *frame)
{
    // Read from the checked file, which must still hold the bytes checked;
    // the entries' bytes go to a file of the launcher's own as they are read.
    QString why;
    // The package is read into a record of its own, so a failure further down leaves this one's
    // fields untouched.
    std::shared_ptr<Update> stored;
    PackageLoadCause notRead = PackageLoadCause::NotRead;
    bool kept = true;
    {
        const EntryStoreResult entries = EntryStore::inFolder(platform::InstallFolder::configFolder());
        why = entries.detail();
        VerifiedFile file(package);
        // Without a store the file is not even opened. The default outcome then only fills the
        // variable, and the missing store decides the cause below.
        VerifiedFileOutcome same = entries ? file.open() : VerifiedFileOutcome();
        if (entries && same) {
            PatcherStreamResult<Update> read = PatcherStreams::readUpdate(file, **entries);
            why = read.detail();
            kept = read.cause() != PatcherStreamCause::NoEntryStore;
            if (read)
                stored = std::move(read).value();
            // Asked after the read, because the file could change between its signature check and
            // this second reading. A record read from changed bytes is dropped below, even if it
            // parsed well.
            same = file.matches();
        }
        if (!same)
            why = same.detail();
        // A store failure is named before a changed file. With neither, the cause stays NotRead: a
        // damaged stream in an unchanged file leaves the record null and keeps the reader's
        // message.
        if (!entries || !kept) {
            stored.reset();
            notRead = PackageLoadCause::NotStored;
        } else if (!same) {
            stored.reset();
            notRead = PackageLoadCause::Unreadable;
        }
    }
    // A download is removed whether or not it could be read, a package not marked as downloaded
    // stays where it is. The block above has ended by now, and the checked file's object with it.
    if (package.downloaded)
        QFile::remove(package.path);
    if (!stored)
        return notLoaded(notRead, QStringLiteral("%1 was not read: %2").arg(fileName, why));
    const QString refused = refusal(*stored);
    if (!refused.isEmpty())
        return notLoaded(
            PackageLoadCause::Refused, QStringLiteral("%1 is refused: %2").arg(fileName, refused));
    oldVersion = stored->oldVersion;
    newVersion = stored->newVersion;
    files = stored->files;
    totalSize = stored->totalSize;
    loaded = true;
    // The size counts once for loading and once for installing: a package with a totalSize of 500
    // adds 500 here and 500 more at the end of installFiles. A total set for the bar has to allow
    // for both.
    if (frame)
        frame->addToProgBar(totalSize);
    return {};
}

// Uses the frame given to setFrame and drops the outcome, so a caller that has to know how the
// installation ended calls installFiles itself.
void Update::run()
{
    installFiles(frame);
}

InstallOutcome Update::installFiles(UpdateProgress *frame)
{
    using Cause = PackageInstallCause;
    if (!loaded)
        return notInstalled(Cause::NotLoaded,
            QStringLiteral("the package %1 to %2 was not loaded")
                .arg(oldVersion ? oldVersion->toDotString() : QString(),
                    newVersion ? newVersion->toDotString() : QString()));
    const QString root = platform::InstallFolder::root();
    // Every entry's place is checked before anything is written.
    std::vector<InstallTransaction::Planned> plan;
    for (const FileUpdatePtr &entry : *files) {
        const InstallPathResult relative = InstallPath::relative(entry->getLocation());
        // A failed relative place is carried over into path, so the one test below covers both
        // steps, and relative is dereferenced only after it has passed.
        const InstallPathResult path = relative ? InstallPath::onDisk(root, *relative) : relative;
        if (!path)
            return notInstalled(
                Cause::RolledBack, QStringLiteral("the package is refused: %1").arg(path.detail()));
        plan.push_back({ *relative, entry->isDirectory() });
    }
    InstallTransaction transaction(root);
    // The transaction learns the whole list of places and the target version before the first
    // entry is written.
    if (const InstallStepOutcome planned = transaction.plan(plan, *newVersion); !planned)
        return notInstalled(
            Cause::RolledBack, QStringLiteral("the installation cannot begin: %1").arg(planned.detail()));
    // Each entry is written and then checked before the next one starts, and the first failure
    // undoes the entries before it too. The step methods have logged the reason, so it is returned
    // without notInstalled.
    for (const FileUpdatePtr &entry : *files) {
        if (frame)
            frame->setStatus(statusText("Installing", totalSize));
        InstallStepOutcome step = writeFile(*entry, transaction);
        if (step)
            step = checkFile(*entry, transaction);
        if (!step) {
            transaction.rollback();
            return { Cause::RolledBack, step.detail() };
        }
    }
    // The one point here where a cancel is looked at: one that arrives while entries are being
    // written takes effect after the last of them, and one that arrives during the commit no
    // longer stops it.
    if (cancellation && cancellation->isCancelled()) {
        const InstallOutcome cancelled = notInstalled(Cause::RolledBack,
            QStringLiteral("the installation of %1 was cancelled").arg(newVersion->toDotString()));
        transaction.rollback();
        return cancelled;
    }
    if (const InstallStepOutcome committed = writeUpdateFiles(transaction); !committed)
        return { committed.cause() == InstallCause::VersionNotWritten ? Cause::VersionNotWritten
                                                                      : Cause::RolledBack,
            committed.detail() };
    if (frame)
        frame->addToProgBar(totalSize);
    return {};
}

// A package from A to B is next while the installation stands at A. A record with no old version
// is never next.
bool Update::isNextUpdate(const Version &version) const
{
    return oldVersion && oldVersion->equals(version);
}

InstallStepOutcome Update::writeFile(const FileUpdate &entry, InstallTransaction &transaction)
{
    const InstallPathResult relative = InstallPath::relative(entry.getLocation());
    if (!relative)
        return failed(InstallCause::Refused, relative.detail());
    // Directories leave here, so the bytes are dereferenced for file entries only. checkFile makes
    // the same distinction, and the two must agree on it.
    if (entry.isDirectory())
        return createDirectory(*relative, transaction);
    if (const InstallStepOutcome written = transaction.writeFile(*relative, *entry.getFileBytes()); !written)
        return failed(written.cause(), written.detail());
    return {};
}

InstallStepOutcome Update::checkFile(const FileUpdate &entry, InstallTransaction &transaction)
{
    const InstallPathResult relative = InstallPath::relative(entry.getLocation());
    const InstallStepOutcome checked = !relative
        ? InstallStepOutcome(InstallCause::Refused, relative.detail())
        : entry.isDirectory() ? transaction.checkDirectory(*relative)
                              : transaction.checkFile(*relative, *entry.getFileBytes());
    if (checked) {
        qCInfo(launcherLog).noquote() << entry.getLocation() << "holds" << entry.byteCount() << "bytes";
        return {};
    }
    // A failed check goes to the read-back log as well as to the launcher's log, which failed
    // writes.
    LauncherFiles::writeReadBackLog(checked.detail());
    return failed(checked.cause(), checked.detail());
}

InstallStepOutcome Update::createDirectory(const QString &relative, InstallTransaction &transaction)
{
    if (const InstallStepOutcome created = transaction.createDirectory(relative); !created)
        return failed(created.cause(), created.detail());
    return {};
}

// Comes last, once the entries are written and checked, since it commits the transaction under the
// new version. It dereferences newVersion, which a loaded record has.
InstallStepOutcome Update::writeUpdateFiles(InstallTransaction &transaction)
{
    const InstallStepOutcome committed = transaction.commit(*newVersion);
    if (!committed)
        return failed(committed.cause(), committed.detail());
    return committed;
}

} // namespace patcher
