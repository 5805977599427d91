#pragma once

#include "patcher/InstallJournal.h"
#include "platform/Outcome.h"

#include <QString>

#include <vector>

namespace patcher {

class FileBytes;
class Version;

// Why a step of an installation failed.
enum class InstallCause {
    Done,
    // The entry is not the next one planned, or the commit came before
    // every entry was written.
    OutOfPlan,
    // The place is refused: a path that leaves the folder or passes a link,
    // or something of the other kind (or no plain file) standing there.
    Refused,
    // A file or folder could not be created, written or moved into place.
    NotWritten,
    // What was written cannot be read back, or does not hold the bytes.
    NotReadBack,
    // The journal could not be written.
    JournalNotWritten,
    // Commit: Config/version.vs could not be written; all is rolled back.
    VersionNotWritten,
    // A test stopped the installation there (stopBeforeStep).
    Stopped,
};
using InstallStepOutcome = platform::Outcome<InstallCause>;

// The files of one package, installed all or nothing below the
// installation folder, also across a launcher ended half-way. The entries
// are planned first and the plan kept as Config/install.journal; each file
// is written to a short temporary in its own folder and compared; commit
// then moves every file into place (a file it replaces aside), replaces
// Config/version.vs as the point past which the installation counts as
// done and removes what was kept aside and the journal; Config/version.vrs
// is moved into place with the package's files. Until version.vs is replaced, rollback (or the end of the
// transaction, or the next launcher start) puts everything back.
class InstallTransaction
{
public:
    struct Planned
    {
        // Below the installation folder, "/"-separated (InstallPath::relative).
        QString relative;
        bool directory = false;
    };

    // `root` is the installation folder.
    explicit InstallTransaction(const QString &root);
    ~InstallTransaction();
    InstallTransaction(const InstallTransaction &) = delete;
    InstallTransaction &operator=(const InstallTransaction &) = delete;

    // Every entry, in the order the calls below take them; writes the
    // journal before anything else is written.
    // `installing` is the version the package leads to.
    InstallStepOutcome plan(const std::vector<Planned> &entries, const Version &installing);

    // The next planned entry; each step fails where a link, a missing
    // parent or an entry of the other kind stands.
    // One folder level; an existing folder is left as it is.
    InstallStepOutcome createDirectory(const QString &relative);
    InstallStepOutcome writeFile(const QString &relative, const FileBytes &bytes);
    InstallStepOutcome writeFile(const QString &relative, const char *bytes, qint64 size);
    // Whether the folder is there, or the file to be moved into place
    // holds exactly these bytes.
    InstallStepOutcome checkDirectory(const QString &relative) const;
    InstallStepOutcome checkFile(const QString &relative, const FileBytes &bytes) const;
    InstallStepOutcome checkFile(const QString &relative, const char *bytes, qint64 size) const;

    // Moves everything into place and records `installed` in both version
    // files. When either cannot be written, rolls back and fails
    // (VersionNotWritten for version.vs).
    InstallStepOutcome commit(const Version &installed);
    void rollback();

    // For tests: the installation stops before its `step`th move, rename
    // or removal of a commit from now on, counted across transactions, and
    // leaves the disk as a launcher ended there would; -1 for never.
    static void stopBeforeStep(int step);
    static bool stoppedByTest();
    // The seam's count for one step of installing or recovering: false
    // where the test stops it.
    static bool testStep();

private:
    bool proceed();
    // The planned file entry whose temporary was last written for `relative`.
    int stagedFile(const QString &relative) const;

    InstallJournal journal;
    QString root;
    std::size_t next = 0;
    // The package's entries; the journal's last entry is version.vrs.
    std::size_t packageEntries = 0;
    bool planned = false;
    bool finished = false;
};

} // namespace patcher
