/*
 * Stages a package's files beside their final places and then renames them in, with a journal on
 * disk that tells how far it got. Planning fixes the order of the entries, and the writing steps
 * must follow it one by one, `next` marking the entry that is due. Folders are made at once, while
 * files stay under temporary names until the commit. The rename of version.vs divides undoing from
 * finishing: before it a failure of the commit rolls back, after it failures are merely logged.
 * `finished` ends the duty to roll back, and the test counter is shared by all transactions of the
 * process.
 */
#include "patcher/InstallTransaction.h"

#include "patcher/EntryBytes.h"
#include "patcher/InstallPath.h"
#include "patcher/LauncherFiles.h"
#include "patcher/LauncherLog.h"
#include "patcher/PatcherStreams.h"
#include "patcher/PosixFile.h"
#include "patcher/Version.h"

#include <QDebug>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace patcher {

namespace {

// Steps that may still pass before a test stop; a negative value means none is set.
std::atomic<int> stepsToStop { -1 };

const QString VersionText = QStringLiteral("Config/version.vrs");
std::atomic<bool> stopped { false };

using Cause = InstallCause;

// A place InstallPath refuses.
InstallStepOutcome refusedPlace(const QString &why)
{
    return { Cause::Refused, why };
}

// The file's status without following a link; false when nothing is there.
bool statusOf(const QString &path, struct stat &status)
{
    return ::lstat(PosixFile::native(path).constData(), &status) == 0;
}

// What a file is copied and compared in.
constexpr qint64 PieceBytes = 1 << 20;

// Bytes held in memory.
class MemoryBytes final : public FileBytes
{
public:
    // Keeps the pointer without copying, so the buffer must outlive the object. read() checks no
    // range; its callers here stay within size().
    MemoryBytes(const char *bytes, qint64 count)
        : bytes(bytes)
        , count(count)
    {
    }
    qint64 size() const override { return count; }
    BytesOutcome read(qint64 at, char *into, qint64 length) const override
    {
        std::memcpy(into, bytes + at, std::size_t(length));
        return {};
    }

private:
    const char *bytes;
    qint64 count;
};

// A new file at `path` (never through a link) holding `bytes`, synced,
// with the permissions `mode`.
InstallStepOutcome writeNew(const QString &path, const FileBytes &bytes, mode_t mode)
{
    // O_EXCL makes the call fail when the name is taken, so an existing file is never truncated or
    // overwritten. The umask narrows 0666.
    const int fd = ::open(
        PosixFile::native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return { Cause::NotWritten,
            QStringLiteral("cannot create %1: %2").arg(path, PosixFile::errorText()) };
    const std::unique_ptr<char[]> piece = std::make_unique_for_overwrite<char[]>(std::size_t(PieceBytes));
    bool written = true;
    // 2621440 bytes go out as two pieces of 1048576 and a last one of 524288. Empty content skips
    // the loop but still leaves a new, synced file.
    for (qint64 at = 0; written && at < bytes.size(); at += PieceBytes) {
        const qint64 count = std::min(PieceBytes, bytes.size() - at);
        if (const BytesOutcome read = bytes.read(at, piece.get(), count); !read) {
            ::close(fd);
            return { Cause::NotWritten, read.detail() };
        }
        written = PosixFile::writeAll(fd, piece.get(), count);
    }
    // A mode of 0 keeps what open and the umask gave. Any other mode needs fchmod, since the umask
    // would have cut bits from a mode passed to open.
    written = written && ::fsync(fd) == 0 && (mode == 0 || ::fchmod(fd, mode) == 0);
    // Taken before close, which can change errno. A failing close counts as a failed write as
    // well, but does not replace an earlier error.
    QString error = written ? QString() : PosixFile::errorText();
    if (::close(fd) != 0 && written) {
        written = false;
        error = PosixFile::errorText();
    }
    // A partial file is left where it is; the journal can name it, and the rollback works from the
    // journal.
    if (!written)
        return { Cause::NotWritten, QStringLiteral("cannot write %1: %2").arg(path, error) };
    return {};
}

// Whether the plain file at `path` holds exactly `bytes`.
InstallStepOutcome holdsExactly(const QString &path, const FileBytes &bytes)
{
    const int fd = ::open(PosixFile::native(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return { Cause::NotReadBack, QStringLiteral("cannot open %1: %2").arg(path, PosixFile::errorText()) };
    const qint64 size = bytes.size();
    const std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(std::size_t(PieceBytes));
    const std::unique_ptr<char[]> expected = std::make_unique_for_overwrite<char[]>(std::size_t(PieceBytes));
    qint64 at = 0;
    bool same = true;
    for (;;) {
        // A read may return less than was asked for, so the comparison advances by `got` and not
        // by whole pieces.
        const ssize_t got = ::read(fd, buffer.get(), std::size_t(PieceBytes));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const QString error = PosixFile::errorText();
            ::close(fd);
            return { Cause::NotReadBack, QStringLiteral("cannot read %1: %2").arg(path, error) };
        }
        if (got == 0)
            break;
        // The length is tested first, so that `bytes` is never asked for a range past its end.
        if (at + got > size)
            same = false;
        else if (const BytesOutcome read = bytes.read(at, expected.get(), got); !read) {
            ::close(fd);
            return { Cause::NotReadBack, read.detail() };
        } else if (std::memcmp(buffer.get(), expected.get(), std::size_t(got)) != 0)
            same = false;
        at += got;
        if (!same)
            break;
    }
    ::close(fd);
    // A file that is too short passes every comparison and shows up only here: with 10 bytes
    // expected and 8 in the file, the loop ends with `same` true and `at` 8.
    if (!same || at != size)
        return { Cause::NotReadBack,
            QStringLiteral("%1 does not hold the %2 bytes written").arg(path).arg(size) };
    return {};
}

// The modulus is 36 to the 6th power, so the tag has at most six base-36 digits. Small values give
// shorter tags, as nothing is padded.
QString newTag()
{
    return QString::number(QRandomGenerator::global()->generate64() % 2176782336ULL, 36);
}

} // namespace

void InstallTransaction::stopBeforeStep(int step)
{
    // Clears the mark of an earlier stop, so that stoppedByTest answers for the newest setting.
    stopped = false;
    stepsToStop = step;
}

bool InstallTransaction::stoppedByTest()
{
    return stopped;
}

bool InstallTransaction::testStep()
{
    if (stepsToStop.load() < 0)
        return true;
    // fetch_sub returns the value before the subtraction. Set to 2, the counter lets two calls
    // pass (2, then 1) and stops the third (0); it is then -1, so later calls pass again.
    if (stepsToStop.fetch_sub(1) > 0)
        return true;
    stopped = true;
    return false;
}

InstallTransaction::InstallTransaction(const QString &root)
    : root(root)
{
}

InstallTransaction::~InstallTransaction()
{
    if (!finished)
        rollback();
}

bool InstallTransaction::proceed()
{
    if (testStep())
        return true;
    // A stop has to leave the disk as it is, so the destructor must not roll back afterwards.
    finished = true;
    return false;
}

// Meant for one call per transaction, as entries are appended to the journal and `next` is not
// reset.
InstallStepOutcome InstallTransaction::plan(const std::vector<Planned> &entries, const Version &installing)
{
    journal.tag = newTag();
    journal.version = installing;
    std::set<QString> written;
    for (const Planned &planned : entries) {
        const InstallPathResult path = InstallPath::onDisk(root, planned.relative);
        if (!path)
            return refusedPlace(path.detail());
        struct stat status;
        const bool there = statusOf(*path, status);
        InstallJournal::Entry entry;
        entry.relative = planned.relative;
        entry.directory = planned.directory;
        // Looked up before anything is written, so `created` and `replacing` describe the folder
        // as it was before the installation.
        entry.created = planned.directory && !there;
        // A path planned twice replaces itself: with "a.txt" listed twice and absent on disk, the
        // first entry has `replacing` false and the second true, because the commit will have
        // placed the first by then.
        entry.replacing = !planned.directory && (there || written.count(planned.relative) > 0);
        if (!planned.directory)
            written.insert(planned.relative);
        journal.entries.push_back(entry);
    }
    // Counted before version.vrs is appended, so the writing steps cannot reach that last entry;
    // the commit writes it itself.
    packageEntries = journal.entries.size();
    // version.vrs moves into place with the package's files; its temporary
    // is in the journal from the start, so that it goes with the rest.
    InstallJournal::Entry textEntry;
    textEntry.relative = VersionText;
    struct stat textStatus;
    textEntry.replacing
        = statusOf(root + QLatin1Char('/') + VersionText, textStatus) || written.count(VersionText) > 0;
    journal.entries.push_back(textEntry);
    if (const LauncherFileOutcome saved = journal.save(); !saved)
        return { Cause::JournalNotWritten, saved.detail() };
    // Set once the journal is on disk. If planning fails earlier, the writing steps answer
    // OutOfPlan and a rollback has nothing to undo.
    planned = true;
    return {};
}

InstallStepOutcome InstallTransaction::createDirectory(const QString &relative)
{
    if (!planned || next >= packageEntries || !journal.entries[next].directory
        || journal.entries[next].relative != relative)
        return { Cause::OutOfPlan, QStringLiteral("the folder %1 was not planned here").arg(relative) };
    const InstallPathResult path = InstallPath::onDisk(root, relative);
    if (!path)
        return refusedPlace(path.detail());
    ++next;
    struct stat status;
    if (statusOf(*path, status)) {
        if (S_ISDIR(status.st_mode))
            return {};
        return { Cause::Refused, QStringLiteral("%1 is there but is no folder").arg(*path) };
    }
    if (::mkdir(PosixFile::native(*path).constData(), 0777) != 0)
        return { Cause::NotWritten,
            QStringLiteral("cannot create the folder %1: %2").arg(*path, PosixFile::errorText()) };
    return {};
}

InstallStepOutcome InstallTransaction::writeFile(const QString &relative, const char *bytes, qint64 size)
{
    return writeFile(relative, MemoryBytes(bytes, size));
}

InstallStepOutcome InstallTransaction::writeFile(const QString &relative, const FileBytes &bytes)
{
    if (!planned || next >= packageEntries || journal.entries[next].directory
        || journal.entries[next].relative != relative)
        return { Cause::OutOfPlan, QStringLiteral("the file %1 was not planned here").arg(relative) };
    const InstallPathResult path = InstallPath::onDisk(root, relative);
    if (!path)
        return refusedPlace(path.detail());
    // Built before `next` moves on, because the temporary's name carries the entry's number.
    const QString temporary = root + QLatin1Char('/') + journal.temporary(next);
    ++next;
    struct stat status;
    // The journal records whether a file is replaced but not its permissions, so the status is
    // read here. A file staged earlier in the same package is still under its temporary name and
    // does not count.
    const bool replacing = statusOf(*path, status);
    if (replacing && !S_ISREG(status.st_mode))
        return { Cause::Refused, QStringLiteral("%1 is there but is no plain file").arg(*path) };
    // Named by the entry, not by the temporary that could not be made.
    struct stat folderStatus;
    // The path begins with the root and a "/", so a separator is found; for an entry directly
    // below the root the folder is the root itself.
    if (const QString folder = path->left(path->lastIndexOf(QLatin1Char('/')));
        !statusOf(folder, folderStatus))
        return { Cause::NotWritten,
            QStringLiteral("the entry %1 cannot be installed: its folder %2 is missing, and no entry of the "
                           "package before it makes it")
                .arg(relative, folder) };
    // A replaced file passes its permissions on.
    if (const InstallStepOutcome written = writeNew(temporary, bytes, replacing ? status.st_mode & 07777 : 0);
        !written)
        return written;
    // The source is read a second time for the comparison, so it must be able to give the same
    // bytes again.
    return holdsExactly(temporary, bytes);
}

int InstallTransaction::stagedFile(const QString &relative) const
{
    // Runs backwards from the entry before `next`, so a path written twice yields its latest
    // temporary and entries not yet taken are not found. The test comes before the decrement: with
    // `next` at 2 the loop visits 1 and 0, and with 0 it visits none.
    for (std::size_t i = next; i-- > 0;) {
        if (!journal.entries[i].directory && journal.entries[i].relative == relative)
            return int(i);
    }
    return -1;
}

InstallStepOutcome InstallTransaction::checkDirectory(const QString &relative) const
{
    const InstallPathResult path = InstallPath::onDisk(root, relative);
    if (!path)
        return refusedPlace(path.detail());
    // Folders are made in their final place during staging, so that place is what is checked.
    struct stat status;
    if (!statusOf(*path, status) || !S_ISDIR(status.st_mode))
        return { Cause::NotReadBack, QStringLiteral("%1 is no folder").arg(*path) };
    return {};
}

InstallStepOutcome InstallTransaction::checkFile(
    const QString &relative, const char *bytes, qint64 size) const
{
    return checkFile(relative, MemoryBytes(bytes, size));
}

InstallStepOutcome InstallTransaction::checkFile(const QString &relative, const FileBytes &bytes) const
{
    const InstallPathResult path = InstallPath::onDisk(root, relative);
    if (!path)
        return refusedPlace(path.detail());
    const int entry = stagedFile(relative);
    if (entry < 0)
        return { Cause::NotReadBack, QStringLiteral("%1 was not written").arg(*path) };
    // Until the commit the final place still holds the old file or none, so the temporary is
    // compared instead.
    const QString staged = root + QLatin1Char('/') + journal.temporary(std::size_t(entry));
    struct stat status;
    if (!statusOf(staged, status) || !S_ISREG(status.st_mode))
        return { Cause::NotReadBack, QStringLiteral("%1 is no plain file").arg(staged) };
    return holdsExactly(staged, bytes);
}

InstallStepOutcome InstallTransaction::commit(const Version &installed)
{
    const InstallStepOutcome stop { Cause::Stopped, QStringLiteral("stopped") };
    if (!planned || next != packageEntries) {
        rollback();
        return { Cause::OutOfPlan, QStringLiteral("the installation was not complete") };
    }
    const QString versionFile = QStringLiteral("Config/version.vs");
    // Asked for both version files before any move, so that a refusal costs no more than the
    // staged temporaries.
    for (const QString &file : { versionFile, VersionText }) {
        const QString refused = LauncherFiles::refusal(file);
        if (!refused.isEmpty()) {
            LauncherFiles::writeFailureLog(refused);
            rollback();
            return { file == versionFile ? Cause::VersionNotWritten : Cause::Refused, refused };
        }
    }
    // version.vrs is moved into place with the package's files, so that
    // both version files change with the commit or neither does.
    struct stat textStatus;
    // version.vrs does not pass through writeFile, so its test for a plain file is made here.
    if (statusOf(root + QLatin1Char('/') + VersionText, textStatus) && !S_ISREG(textStatus.st_mode)) {
        rollback();
        return { Cause::Refused, QStringLiteral("%1 is there but is no plain file").arg(VersionText) };
    }
    // Takes the place of the version given to plan and reaches the disk when the journal is next
    // saved.
    journal.version = installed;
    const QByteArray text = installed.toDotString().toLocal8Bit();
    if (const InstallStepOutcome written
        = writeNew(root + QLatin1Char('/') + journal.temporary(journal.entries.size() - 1),
            MemoryBytes(text.constData(), text.size()), 0);
        !written) {
        rollback();
        return written;
    }
    // Staged before the first move, so that recording the new version later takes a single rename
    // and no more writing.
    const QByteArray version = PatcherStreams::writeVersion(installed);
    if (const InstallStepOutcome written = writeNew(root + QLatin1Char('/') + journal.versionTemporary(),
            MemoryBytes(version.constData(), version.size()), 0);
        !written) {
        rollback();
        return { Cause::VersionNotWritten, written.detail() };
    }
    // A launcher ended here, or while the journal is rewritten, leaves the
    // staging journal, which names every temporary.
    if (!proceed())
        return stop;
    // This state must be on disk before the first rename; a journal still saying Staging would
    // tell the next start that nothing was moved.
    journal.state = InstallJournal::State::Moving;
    if (const LauncherFileOutcome saved = journal.save(); !saved) {
        // Nothing has moved yet, so the journal is rolled back as a staging one.
        journal.state = InstallJournal::State::Staging;
        rollback();
        return { Cause::JournalNotWritten, saved.detail() };
    }
    const auto move = [this](const QString &from, const QString &to) -> InstallStepOutcome {
        // Source and target lie in the same folder, so the rename stays within one directory and
        // puts the file in place whole.
        if (::rename(PosixFile::native(root + QLatin1Char('/') + from).constData(),
                PosixFile::native(root + QLatin1Char('/') + to).constData())
            == 0)
            return {};
        return { Cause::NotWritten,
            QStringLiteral("cannot move %1 to %2: %3").arg(from, to, PosixFile::errorText()) };
    };
    // A step stopped by the test, or a move that failed.
    const auto moved = [&](const QString &from, const QString &to) -> InstallStepOutcome {
        const InstallStepOutcome outcome = proceed() ? move(from, to) : stop;
        if (outcome)
            return outcome;
        // A test stop has already set `finished` in proceed, so only a failed rename is rolled
        // back. `stopped` is read afterwards, so that a stop set during the rollback is reported
        // as well.
        if (!finished)
            rollback();
        return stopped ? stop : outcome;
    };
    // A replaced file takes two steps: the old one goes aside, then the temporary takes its name.
    // The journal's order matters when a path occurs twice, since the later entry moves the
    // earlier one's file aside and its own content stays. version.vrs, being the last entry, moves
    // last.
    for (std::size_t i = 0; i < journal.entries.size(); ++i) {
        const InstallJournal::Entry &entry = journal.entries[i];
        if (entry.directory)
            continue;
        if (entry.replacing) {
            if (const InstallStepOutcome aside = moved(entry.relative, journal.aside(i)); !aside)
                return aside;
        }
        if (const InstallStepOutcome placed = moved(journal.temporary(i), entry.relative); !placed)
            return placed;
    }
    // Each parent folder is collected once, "Extra/notes.txt" giving "Extra/". A name without a
    // separator gives an empty string, which stands for the root.
    std::set<QString> folders;
    for (const InstallJournal::Entry &entry : journal.entries)
        folders.insert(entry.relative.left(entry.relative.lastIndexOf(QLatin1Char('/')) + 1));
    // The renames have to be durable before version.vs is replaced; otherwise a power loss could
    // keep the new version.vs but lose some of the files.
    for (const QString &folder : folders)
        LauncherFiles::syncFolder(root + QLatin1Char('/') + folder);
    if (!proceed())
        return stop;
    // Calls `move` directly, because the step was counted just above and a failure here has a
    // cause of its own. The old version.vs is replaced without being kept aside.
    if (const InstallStepOutcome placed = move(journal.versionTemporary(), versionFile); !placed) {
        rollback();
        return { Cause::VersionNotWritten, placed.detail() };
    }
    // Makes the new version.vs durable before the replaced files are deleted, as they are what a
    // rollback would need.
    LauncherFiles::syncFolder(root + QStringLiteral("/Config"));
    finished = true;
    // Past this point the installation is done; what follows is finished
    // by the next start if it does not get through.
    if (!proceed())
        return stop;
    for (std::size_t i = 0; i < journal.entries.size(); ++i) {
        if (!journal.entries[i].replacing)
            continue;
        if (!proceed())
            return stop;
        // A failure is logged and not returned, since the new version is already recorded.
        if (::unlink(PosixFile::native(root + QLatin1Char('/') + journal.aside(i)).constData()) != 0)
            qCWarning(launcherLog).noquote() << "Cannot delete" << journal.aside(i) << PosixFile::errorText();
    }
    if (!proceed())
        return stop;
    // Removed last, so that a launcher ended during the deletions above still leaves a journal
    // naming the files kept aside.
    if (const LauncherFileOutcome removed = journal.remove(); !removed)
        qCWarning(launcherLog).noquote() << removed.detail();
    return {};
}

void InstallTransaction::rollback()
{
    if (finished)
        return;
    // Set before the undoing, so that a later call, the destructor's included, does nothing.
    finished = true;
    if (planned)
        journal.rollBack();
}

} // namespace patcher
