/*
 * Keeps a text record of an installation in progress and, when a launcher ended before it was
 * complete, undoes or finishes the work. recover() parses the record and picks rollBack() or
 * rollForward() by its state and by whether the version temporary still stands. Both look at which
 * files exist to learn which moves were made, so a recovery that is itself cut short can be run
 * again. For that reason the journal is deleted last. Temporary names come from the tag and an
 * entry's position, so the entries must keep their order between saving and recovery.
 */
#include "patcher/InstallJournal.h"

#include "patcher/InstallPath.h"
#include "patcher/InstallTransaction.h"
#include "patcher/LauncherFiles.h"
#include "patcher/LauncherLog.h"
#include "patcher/PosixFile.h"
#include "patcher/UpdateSource.h"
#include "platform/InstallFolder.h"

#include <QDebug>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace patcher {

namespace {

const QByteArray Heading = "fairvale install journal 1";
// Far more than the lines of any package.
constexpr qint64 MaxJournalBytes = 64 << 20;

// Whether recovery may take its next step; a test may end it there.
bool step()
{
    // Asked before each change that rollBack() and rollForward() make. On false they return at
    // once and leave the disk, journal included, as a launcher ended at that point would.
    return InstallTransaction::testStep();
}

QByteArray nativeBelow(const QString &root, const QString &relative)
{
    return QFile::encodeName(root + QLatin1Char('/') + relative);
}

bool exists(const QString &root, const QString &relative)
{
    return PosixFile::exists(root + QLatin1Char('/') + relative);
}

// No link stands on the way to `relative`: recovery follows none.
bool plainPath(const QString &root, const QString &relative)
{
    const InstallPathResult path = InstallPath::onDisk(root, relative);
    if (path)
        return true;
    qCWarning(launcherLog).noquote() << "The unfinished installation leaves alone" << relative
                                     << path.detail();
    return false;
}

void move(const QString &root, const QString &from, const QString &to)
{
    // rename() puts the file in place of one already at `to` in a single step, so the target is at
    // no moment missing or half written.
    if (::rename(nativeBelow(root, from).constData(), nativeBelow(root, to).constData()) != 0)
        qCWarning(launcherLog).noquote() << "Cannot move" << from << "to" << to << PosixFile::errorText();
}

void removeFile(const QString &root, const QString &relative)
{
    // A file already gone counts as deleted, since an earlier recovery may have got this far.
    if (::unlink(nativeBelow(root, relative).constData()) != 0 && errno != ENOENT)
        qCWarning(launcherLog).noquote() << "Cannot delete" << relative << PosixFile::errorText();
}

// The slash stays, so a name can be appended directly: "Data/a.bin" gives "Data/", and "a.bin"
// gives an empty string.
QString folderOf(const QString &relative)
{
    const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : relative.left(slash + 1);
}

// A temporary of the launcher's own removed, whatever stands there: a
// link or a pipe itself (never what a link names) and an empty folder,
// which would refuse every later update. What cannot be removed is named.
void clearTemporary(const QString &root, const QString &relative)
{
    const QString folder = folderOf(relative);
    // Inside a linked folder nothing is the launcher's.
    if (!LauncherFiles::refusal(folder.chopped(1)).isEmpty())
        return;
    const QByteArray path = nativeBelow(root, relative);
    struct stat status;
    // lstat() describes a link itself, so a link to a folder is not taken for a folder and goes to
    // unlink(). rmdir() refuses a folder that holds anything.
    if (::lstat(path.constData(), &status) != 0)
        return;
    const bool folderThere = S_ISDIR(status.st_mode);
    if ((folderThere ? ::rmdir(path.constData()) : ::unlink(path.constData())) == 0 || errno == ENOENT)
        return;
    LauncherFiles::report(relative,
        QStringLiteral("cannot remove %1 %2: %3; no update is downloaded while it is there")
            .arg(folderThere ? QStringLiteral("the folder") : QStringLiteral("the file"),
                root + QLatin1Char('/') + relative, PosixFile::errorText()));
}

// Keeps a journal's paths below the install folder. "/a", "a//b" and "a/" each split into an empty
// component and are refused, as are "." and "..". A NUL is refused because it would cut the path
// short in the system calls.
bool isPlainRelative(const QString &relative)
{
    if (relative.isEmpty() || relative.contains(QChar(u'\0')))
        return false;
    for (const QString &component : relative.split(QLatin1Char('/'))) {
        if (component.isEmpty() || component == QLatin1String(".") || component == QLatin1String(".."))
            return false;
    }
    return true;
}

// Both recoveries call this before they delete the journal: a removal that reached the disk ahead
// of the renames would leave nothing to repeat them from. The set names each folder once, and
// Config/ is always in it for the version files.
void syncFoldersOf(const QString &root, const std::vector<InstallJournal::Entry> &entries)
{
    std::set<QString> folders { QStringLiteral("Config/") };
    for (const InstallJournal::Entry &entry : entries)
        folders.insert(folderOf(entry.relative));
    for (const QString &folder : folders)
        LauncherFiles::syncFolder(root + QLatin1Char('/') + folder);
}

} // namespace

const QString InstallJournal::FileName = QStringLiteral("Config/install.journal");

// The position is written in base 36: entry 40 in "Data/" with tag "k3" gives "Data/.fvk314". The
// temporary lies in the same folder as its target, so the later rename stays within one folder.
QString InstallJournal::temporary(std::size_t entry) const
{
    return folderOf(entries[entry].relative) + QStringLiteral(".fv") + tag + QString::number(entry, 36);
}

QString InstallJournal::aside(std::size_t entry) const
{
    return temporary(entry) + QLatin1Char('o');
}

QString InstallJournal::versionTemporary() const
{
    return QStringLiteral("Config/.fv") + tag + QLatin1Char('v');
}

// Must stay in step with parse(), which reads the lines in this order. The closing "end" line is
// how a text that was cut off is told from a whole one.
QByteArray InstallJournal::toBytes() const
{
    QByteArray text = Heading + '\n';
    text += state == State::Staging ? "state staging\n"
        : state == State::Moving    ? "state moving\n"
                                    : "state undoing\n";
    text += "version " + QByteArray::number(version.getVersion()) + ' '
        + QByteArray::number(version.getRelease()) + ' ' + QByteArray::number(version.getPatch()) + '\n';
    text += "tag " + tag.toLatin1() + '\n';
    for (const Entry &entry : entries) {
        // Percent-encoding leaves no space or newline in the path, so parse() can split at both:
        // "Data/my map" becomes "Data%2Fmy%20map".
        const QByteArray path = QUrl::toPercentEncoding(entry.relative);
        if (entry.directory)
            text += "folder " + path + (entry.created ? " created\n" : " existing\n");
        else
            text += "file " + path + (entry.replacing ? " replacing\n" : " new\n");
    }
    return text + "end\n";
}

JournalResult InstallJournal::parse(const QByteArray &bytes)
{
    const auto refuse = [](const QString &reason) { return JournalResult(JournalCause::Damaged, reason); };
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() < 5 || lines.takeFirst() != Heading || !lines.takeLast().isEmpty()
        || lines.takeLast() != "end")
        return refuse(QStringLiteral("not a whole install journal"));
    InstallJournal journal;
    // "staging" is accepted without an assignment, which leaves the state a new journal has.
    const QByteArray state = lines.takeFirst();
    if (state == "state moving")
        journal.state = State::Moving;
    else if (state == "state undoing")
        journal.state = State::Undoing;
    else if (state != "state staging")
        return refuse(QStringLiteral("an install journal without its state"));
    const QList<QByteArray> version = lines.takeFirst().split(' ');
    bool ok[3] = {};
    if (version.size() != 4 || version[0] != "version")
        return refuse(QStringLiteral("an install journal without its version"));
    journal.version = Version(version[1].toInt(&ok[0]), version[2].toInt(&ok[1]), version[3].toInt(&ok[2]));
    // The tag becomes part of names that recovery renames and deletes, so it may hold no slash or
    // dot.
    static const QRegularExpression tagForm(QStringLiteral("^tag ([0-9a-z]{1,16})$"));
    const QRegularExpressionMatch tag = tagForm.match(QString::fromLatin1(lines.takeFirst()));
    if (!ok[0] || !ok[1] || !ok[2] || !tag.hasMatch())
        return refuse(QStringLiteral("an install journal without its version or tag"));
    journal.tag = tag.captured(1);
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 3)
            return refuse(QStringLiteral("a damaged line in the install journal"));
        Entry entry;
        // Decoded before it is checked, so that "%2E%2E%2Fa" is seen as "../a" and refused.
        entry.relative = QUrl::fromPercentEncoding(fields[1]);
        if (!isPlainRelative(entry.relative))
            return refuse(QStringLiteral("an install journal naming %1").arg(entry.relative));
        // The last word has to suit the first: "file" with "created" is as damaged as an unknown
        // word.
        if (fields[0] == "folder" && (fields[2] == "created" || fields[2] == "existing")) {
            entry.directory = true;
            entry.created = fields[2] == "created";
        } else if (fields[0] == "file" && (fields[2] == "replacing" || fields[2] == "new")) {
            entry.replacing = fields[2] == "replacing";
        } else {
            return refuse(QStringLiteral("a damaged line in the install journal"));
        }
        journal.entries.push_back(entry);
    }
    return journal;
}

LauncherFileOutcome InstallJournal::save() const
{
    return LauncherFiles::write(FileName, toBytes());
}

// A journal that is not there counts as removed. The folder is synced afterwards so that the
// deletion itself lasts.
LauncherFileOutcome InstallJournal::remove() const
{
    const QString root = platform::InstallFolder::root();
    if (::unlink(nativeBelow(root, FileName).constData()) != 0 && errno != ENOENT)
        return { LauncherFileCause::NotRemoved,
            QStringLiteral("cannot delete %1: %2").arg(FileName, PosixFile::errorText()) };
    LauncherFiles::syncFolder(root + QStringLiteral("/Config"));
    return {};
}

// Restores what stood before the installation, judging each entry by the files found. A step that
// fails is logged and the rest still runs.
void InstallJournal::rollBack() const
{
    const QString root = platform::InstallFolder::root();
    // Once the moves have begun, the journal says first that they are being
    // undone: a launcher ended during the undoing is undone again, not
    // finished for want of the version temporary it had removed.
    if (state == State::Moving) {
        // Only this copy changes state. The object stays at Moving, which `moved` below relies on
        // as much as on Undoing.
        InstallJournal undoing = *this;
        undoing.state = State::Undoing;
        if (!step())
            return;
        if (const LauncherFileOutcome saved = undoing.save(); !saved)
            qCWarning(launcherLog).noquote() << "The undoing is not recorded:" << saved.detail();
    }
    // While staging, no temporary has taken its final place yet, so a file found at a new entry's
    // path is not the installation's and must stay.
    const bool moved = state != State::Staging;
    // Backwards, so that files go before the folder that holds them: with "Data" as entry 0 and
    // "Data/a" as entry 1, the file is deleted first and rmdir() then finds the folder empty.
    for (std::size_t i = entries.size(); i-- > 0;) {
        const Entry &entry = entries[i];
        if (!plainPath(root, entry.relative))
            continue;
        if (entry.directory) {
            // A folder that stood before the installation is kept.
            if (!entry.created)
                continue;
            if (!step())
                return;
            // rmdir() fails on a folder that is not empty, so files put there by others survive,
            // with a warning.
            if (::rmdir(nativeBelow(root, entry.relative).constData()) != 0 && errno != ENOENT)
                qCWarning(launcherLog).noquote()
                    << "Cannot remove the folder" << entry.relative << PosixFile::errorText();
            continue;
        }
        // An aside shows that the old file was moved away. A replaced file without one is still,
        // or again, in its place and is left alone.
        if (exists(root, aside(i))) {
            // The replaced file goes back over the new one.
            if (!step())
                return;
            move(root, aside(i), entry.relative);
        } else if (moved && !entry.replacing && !exists(root, temporary(i)) && exists(root, entry.relative)) {
            // The temporary is the new file now.
            if (!step())
                return;
            removeFile(root, entry.relative);
        }
        // Checked apart from the aside: a launcher ended between the two renames of an entry
        // leaves both files behind.
        if (exists(root, temporary(i))) {
            if (!step())
                return;
            removeFile(root, temporary(i));
        }
    }
    if (exists(root, versionTemporary())) {
        if (!step())
            return;
        removeFile(root, versionTemporary());
    }
    syncFoldersOf(root, entries);
    if (!step())
        return;
    if (const LauncherFileOutcome removed = remove(); !removed)
        qCWarning(launcherLog).noquote() << removed.detail();
}

// Finishes the moves in a fixed order: files, version.vs, version.vrs, then the asides and the
// journal. The replaced files are kept until the new version is recorded.
void InstallJournal::rollForward() const
{
    const QString root = platform::InstallFolder::root();
    bool versionText = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry &entry = entries[i];
        versionText = versionText || entry.relative == QLatin1String("Config/version.vrs");
        // An entry without its temporary was moved already, so a repeated run passes over it.
        if (entry.directory || !plainPath(root, entry.relative) || !exists(root, temporary(i)))
            continue;
        // With an aside already there the first rename was done by an earlier run; doing it again
        // would put another file over the kept old one.
        if (entry.replacing && !exists(root, aside(i)) && exists(root, entry.relative)) {
            if (!step())
                return;
            move(root, entry.relative, aside(i));
        }
        if (!step())
            return;
        move(root, temporary(i), entry.relative);
    }
    syncFoldersOf(root, entries);
    // This rename marks the installation as done. If the launcher ends before it, recover() finds
    // the version temporary and undoes the moves; if it ends after, recover() finishes them. The
    // files and their folders therefore have to come first.
    if (exists(root, versionTemporary())) {
        if (!step())
            return;
        move(root, versionTemporary(), QStringLiteral("Config/version.vs"));
    }
    // A journal that does not move version.vrs itself.
    if (!versionText) {
        if (!step())
            return;
        const LauncherFileOutcome written
            = LauncherFiles::write(QStringLiteral("Config/version.vrs"), version.toDotString().toLocal8Bit());
        if (!written)
            qCWarning(launcherLog).noquote() << written.detail();
    }
    // From here on the old files are gone and the installation can no longer be undone, which is
    // why version.vs comes earlier.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].directory || !exists(root, aside(i)))
            continue;
        if (!step())
            return;
        removeFile(root, aside(i));
    }
    if (!step())
        return;
    if (const LauncherFileOutcome removed = remove(); !removed)
        qCWarning(launcherLog).noquote() << removed.detail();
}

// Brings the install folder back to one whole version, old or new. Without a journal only leftover
// temporaries are cleared.
void InstallJournal::recover()
{
    const QString root = platform::InstallFolder::root();
    // What a launcher ended inside a write of its own files left, and a
    // download or a package's entries it was holding.
    for (const char *name : { "Config/.install.journal.fvnew", "Config/.version.vs.fvnew",
             "Config/.version.vrs.fvnew", "Logs/.errorlog2.txt.fvnew", "Logs/.errorlog3.txt.fvnew",
             UpdateSource::DownloadFile, "Config/.fventries" }) {
        clearTemporary(root, QString::fromLatin1(name));
    }
    if (!exists(root, FileName) || LauncherFiles::refused(FileName))
        return;
    // The limit is 64 << 20, or 67,108,864 bytes.
    const LauncherFileResult<QByteArray> bytes = LauncherFiles::read(FileName, MaxJournalBytes);
    const JournalResult journal
        = bytes ? parse(*bytes) : JournalResult(JournalCause::NotRead, bytes.detail());
    if (!journal) {
        qCWarning(launcherLog).noquote()
            << "The unfinished installation's journal is not used:" << journal.detail();
        // An empty journal will do, as remove() uses only the fixed file name.
        InstallJournal().remove();
        return;
    }
    // Staging and Undoing are both rolled back whether or not the version temporary is there. In
    // Undoing its absence proves nothing, since rollBack() deletes it too.
    if (journal->state == State::Moving && !exists(root, journal->versionTemporary())) {
        // version.vs was replaced: the installation counts as done.
        qCInfo(launcherLog).noquote()
            << "The unfinished installation of" << journal->version.toDotString() << "is finished";
        journal->rollForward();
    } else {
        qCInfo(launcherLog).noquote()
            << "The unfinished installation of" << journal->version.toDotString() << "is undone";
        journal->rollBack();
    }
}

} // namespace patcher
