#pragma once

#include "patcher/LauncherFiles.h"
#include "patcher/Version.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace patcher {

class InstallJournal;

// Why an install journal is not used.
enum class JournalCause {
    Done,
    // Not a whole journal, or one naming a path that is no plain path below
    // the folder.
    Damaged,
    // The file could not be read.
    NotRead,
};
using JournalResult = platform::Result<InstallJournal, JournalCause>;

// What an installation of one package is about to do, on disk as
// Config/install.journal from before its first move until its last, so
// that a launcher ended half-way is finished or undone at the next start.
// Every entry's temporary (and the file it replaces, once moved aside)
// lies in the entry's own folder under a short name of the launcher's own,
// ".fv" + the tag + the entry's number in base 36 (+ "o" for the file
// aside); the new version.vs waits in Config as ".fv" + the tag + "v".
class InstallJournal
{
public:
    enum class State {
        // Temporaries are being written; nothing is moved yet.
        Staging,
        // The moves have begun: version.vs replaced means done.
        Moving,
        // The moves are being undone, whatever version.vs holds.
        Undoing,
    };

    struct Entry
    {
        // "/"-separated, below the installation folder.
        QString relative;
        bool directory = false;
        // A folder the installation makes; a file that replaces another.
        bool created = false;
        bool replacing = false;
    };

    static const QString FileName;

    State state = State::Staging;
    Version version;
    QString tag;
    std::vector<Entry> entries;

    // Below the installation folder.
    QString temporary(std::size_t entry) const;
    QString aside(std::size_t entry) const;
    QString versionTemporary() const;

    QByteArray toBytes() const;
    // The journal, or why not (Damaged) for anything but a whole journal
    // whose paths stay plain paths below the folder.
    static JournalResult parse(const QByteArray &bytes);

    // Written, synced, then moved into place.
    LauncherFileOutcome save() const;
    LauncherFileOutcome remove() const;

    // Puts back what the moves did and removes what was made; version.vs
    // and version.vrs keep the installed version. Once the moves have
    // begun, the journal is first rewritten as undoing, so that a launcher
    // ended during the undoing has it undone at the next start.
    void rollBack() const;
    // Finishes the moves, version.vrs and the clean-up after version.vs.
    void rollForward() const;

    // What a launcher ended half-way left: the temporaries of its own
    // writes and its download are removed, and a journal left behind is
    // rolled back when version.vs was not yet replaced or the undoing had
    // begun, forward when it was replaced; then the journal is removed.
    // Each step is one a later start can take again.
    static void recover();
};

} // namespace patcher
