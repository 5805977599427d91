#pragma once

#include "patcher/UpdateSource.h"
#include "patcher/Version.h"
#include "platform/Outcome.h"
#include "platform/objstream/ClassForm.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>
#include <vector>

namespace patcher {

class Update;
class UpdateProgress;

// Why an index was not read.
enum class IndexCause {
    Done,
    // The file was not fetched whole and signed: its fetch says how.
    NotFetched,
    // The file came signed but holds no index.
    NotIndex,
};
using IndexOutcome = platform::Outcome<IndexCause>;

// The list of available packages, as four arrays of one length: each
// package's start and end version, its file's name and its totalSize.
class Index : public platform::objstream::Storable
{
public:
    static constexpr qint64 serialVersionUID = 1000;
    static const platform::objstream::ClassForm &storedForm();

    // Empty.
    Index() = default;
    // index.idx from `origin` (Updates/index.idx or the server's), checked
    // against its signature; a download ends when `cancel` is cancelled.
    static FetchResult<QByteArray> fetch(UpdateSource::Origin origin, const Cancellation *cancel = nullptr);
    // The index `fetched` from `origin` (fetch()'s); packages are then
    // fetched from there too. The lists stay empty when it was not fetched
    // or holds no index.
    Index(UpdateSource::Origin origin, const FetchResult<QByteArray> &fetched);
    // The index fetch() gives.
    explicit Index(UpdateSource::Origin origin, const Cancellation *cancel = nullptr);

    // Copies the arrays of the one Index record of the file at `path`
    // (checked against `path`.sig); on any failure the arrays stay as they
    // were.
    IndexOutcome load(const QString &path);

    // The size of the first entry, in list order, that leaves `version`;
    // -1 when none does.
    qint32 isUpdateAvailable(const Version &version) const;
    // The end version of that first entry; none when there is none.
    VersionPtr getNewAfterUpdate(const Version &version) const;
    // Twice the sizes along the chain of packages from `version`, each
    // version passed once (a chain that comes back ends there); 0 when the
    // first size is below 0, and a later size below 0 counts 0.
    qint64 getUpdatesSize(const Version &version) const;
    // The package of the first entry that leaves `version`, loaded; none
    // when no entry leaves it or the package cannot be loaded.
    std::shared_ptr<Update> getUpdate(const Version &version, UpdateProgress *frame) const;
    // Deletes every plain file of the Updates folder; folders, what they
    // hold and links stay. Always false.
    bool removeAllLocalUpdates() const;

    int entryCount() const { return int(oldVersion.size()); }
    const std::vector<VersionPtr> &getOldVersions() const { return oldVersion; }
    // The package files' names as the index gives them; never opened, as
    // a package's name comes from its versions.
    const std::vector<QString> &getFileNames() const { return fileName; }
    bool isLocal() const { return local; }
    // How the last read ended (the constructor's, or load's).
    const IndexOutcome &getLastRead() const { return lastRead; }

private:
    // `name` is the index's address or path.
    IndexOutcome loadFetched(const FetchResult<QByteArray> &fetched, const QString &name);
    // The first entry that leaves `version`; -1 for none.
    int firstLeaving(const Version &version) const;

    std::vector<VersionPtr> oldVersion;
    std::vector<VersionPtr> newVersion;
    std::vector<QString> fileName;
    std::vector<qint32> size;
    bool local = false;
    IndexOutcome lastRead;

    friend QString indexProblem(const Index &index);
};

} // namespace patcher
