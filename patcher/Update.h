#pragma once

#include "patcher/FileUpdate.h"
#include "patcher/InstallTransaction.h"
#include "patcher/UpdateSource.h"
#include "patcher/Version.h"
#include "platform/JavaVector.h"
#include "platform/Outcome.h"
#include "platform/objstream/ClassForm.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>

namespace patcher {

class Cancellation;
class UpdateProgress;

// Why installing a package did not end with every entry in place and the
// version files naming the new version.
enum class PackageInstallCause {
    Done,
    // The package was never loaded: nothing is written.
    NotLoaded,
    // An entry could not be installed: everything is as before.
    RolledBack,
    // Config/version.vs could not be written: everything is as before.
    VersionNotWritten,
};
using InstallOutcome = platform::Outcome<PackageInstallCause>;

// Why a package was not loaded.
enum class PackageLoadCause {
    Done,
    // The file was not fetched whole and signed: its fetch says how.
    NotFetched,
    // The file came signed but holds no package.
    NotRead,
    // The package's entries could not be stored as they were read.
    NotStored,
    // The checked file cannot be read again, or no longer holds the bytes
    // checked.
    Unreadable,
    // The package does not lead along its index entry, or has an entry
    // outside the installation folder.
    Refused,
};
using LoadOutcome = platform::Outcome<PackageLoadCause>;

// One update package, leading from one version to the next: its entries
// in the order they are applied and the sum of their file sizes. Loaded
// whole (checked against its signature) before anything is installed, and
// installed all or nothing.
class Update : public platform::objstream::Storable
{
public:
    static constexpr qint64 serialVersionUID = 1000;
    static const platform::objstream::ClassForm &storedForm();

    using FileList = platform::JavaVector<FileUpdatePtr>;

    Update() = default;
    // The package of an index entry, before it is loaded.
    Update(VersionPtr oldVersion, VersionPtr newVersion);

    // The package file `fileName` of an index entry of `size` bytes, from
    // the Updates folder (when local) or the update server, checked against
    // its signature in its file; shown in `frame`, and logged when it fails.
    FetchResult<CheckedPackage> fetch(const QString &fileName, UpdateProgress *frame, qint32 size);
    // Reads the package `fileName` from `package` (fetch()'s), which is
    // removed when it is the launcher's own download. Done when it was read
    // and may be installed: it leads from this record's start version to
    // its end version (the index entry's) and every entry lies inside the
    // installation folder. On a failure the record keeps its versions and
    // no entries.
    LoadOutcome load(const CheckedPackage &package, const QString &fileName, UpdateProgress *frame);
    // fetch(), then load().
    LoadOutcome upload(const QString &fileName, UpdateProgress *frame, qint32 size);
    // Installs the package with the progress in `frame`.
    void run();
    InstallOutcome installFiles(UpdateProgress *frame);
    bool isNextUpdate(const Version &version) const;

    // The steps of installFiles within `transaction`; a step that fails
    // logs its reason. An entry whose place is outside the installation
    // folder is Refused.
    InstallStepOutcome writeFile(const FileUpdate &entry, InstallTransaction &transaction);
    InstallStepOutcome checkFile(const FileUpdate &entry, InstallTransaction &transaction);
    InstallStepOutcome createDirectory(const QString &relative, InstallTransaction &transaction);
    InstallStepOutcome writeUpdateFiles(InstallTransaction &transaction);

    const VersionPtr &getOldVersion() const { return oldVersion; }
    const VersionPtr &getNewVersion() const { return newVersion; }
    qint32 getTotalSize() const { return totalSize; }
    const FileList &getFiles() const { return *files; }

    void setFrame(UpdateProgress *window) { frame = window; }
    bool isLocal() const { return local; }
    void setLocal(bool fromUpdatesFolder) { local = fromUpdatesFolder; }
    // When `cancel` is cancelled a download ends and an installation is
    // rolled back before its commit.
    void setCancellation(const Cancellation *cancel) { cancellation = cancel; }

private:
    // Why the package may not be installed; empty when it may.
    QString refusal(const Update &stored) const;
    QString statusText(const char *doing, qint64 size) const;
    static InstallStepOutcome failed(InstallCause cause, const QString &reason);
    static InstallOutcome notInstalled(PackageInstallCause cause, const QString &reason);
    static LoadOutcome notLoaded(PackageLoadCause cause, const QString &reason);

    VersionPtr oldVersion;
    platform::JavaVectorPtr<FileUpdatePtr> files = std::make_shared<FileList>();
    VersionPtr newVersion;
    qint32 totalSize = 0;
    UpdateProgress *frame = nullptr;
    const Cancellation *cancellation = nullptr;
    bool local = false;
    bool loaded = false;

    friend QString packageProblem(const Update &update);
};

using UpdatePtr = std::shared_ptr<Update>;

} // namespace patcher
