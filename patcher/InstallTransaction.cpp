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

std::atomic<int> stepsToStop { -1 };

const QString VersionText = QStringLiteral("Config/version.vrs");
std::atomic<bool> stopped { false };

bool stepFails(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return false;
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
    MemoryBytes(const char *bytes, qint64 count)
        : bytes(bytes)
        , count(count)
    {
    }
    qint64 size() const override { return count; }
    bool read(qint64 at, char *into, qint64 length, QString *) const override
    {
        std::memcpy(into, bytes + at, std::size_t(length));
        return true;
    }

private:
    const char *bytes;
    qint64 count;
};

// A new file at `path` (never through a link) holding `bytes`, synced,
// with the permissions `mode`.
bool writeNew(const QString &path, const FileBytes &bytes, mode_t mode, QString *why)
{
    const int fd = ::open(
        PosixFile::native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return stepFails(why, QStringLiteral("cannot create %1: %2").arg(path, PosixFile::errorText()));
    const std::unique_ptr<char[]> piece = std::make_unique_for_overwrite<char[]>(std::size_t(PieceBytes));
    bool written = true;
    QString error;
    for (qint64 at = 0; written && at < bytes.size(); at += PieceBytes) {
        const qint64 count = std::min(PieceBytes, bytes.size() - at);
        if (!bytes.read(at, piece.get(), count, &error)) {
            ::close(fd);
            return stepFails(why, error);
        }
        written = PosixFile::writeAll(fd, piece.get(), count);
    }
    written = written && ::fsync(fd) == 0 && (mode == 0 || ::fchmod(fd, mode) == 0);
    error = written ? QString() : PosixFile::errorText();
    if (::close(fd) != 0 && written) {
        written = false;
        error = PosixFile::errorText();
    }
    if (!written)
        return stepFails(why, QStringLiteral("cannot write %1: %2").arg(path, error));
    return true;
}

// Whether the plain file at `path` holds exactly `bytes`.
bool holdsExactly(const QString &path, const FileBytes &bytes, QString *why)
{
    const int fd = ::open(PosixFile::native(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return stepFails(why, QStringLiteral("cannot open %1: %2").arg(path, PosixFile::errorText()));
    const qint64 size = bytes.size();
    const std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(std::size_t(PieceBytes));
    const std::unique_ptr<char[]> expected = std::make_unique_for_overwrite<char[]>(std::size_t(PieceBytes));
    qint64 at = 0;
    bool same = true;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.get(), std::size_t(PieceBytes));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const QString error = PosixFile::errorText();
            ::close(fd);
            return stepFails(why, QStringLiteral("cannot read %1: %2").arg(path, error));
        }
        if (got == 0)
            break;
        QString error;
        if (at + got > size)
            same = false;
        else if (!bytes.read(at, expected.get(), got, &error)) {
            ::close(fd);
            return stepFails(why, error);
        } else if (std::memcmp(buffer.get(), expected.get(), std::size_t(got)) != 0)
            same = false;
        at += got;
        if (!same)
            break;
    }
    ::close(fd);
    if (!same || at != size)
        return stepFails(why, QStringLiteral("%1 does not hold the %2 bytes written").arg(path).arg(size));
    return true;
}

QString newTag()
{
    return QString::number(QRandomGenerator::global()->generate64() % 2176782336ULL, 36);
}

} // namespace

void InstallTransaction::stopBeforeStep(int step)
{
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
    finished = true;
    return false;
}

bool InstallTransaction::plan(const std::vector<Planned> &entries, const Version &installing, QString *why)
{
    journal.tag = newTag();
    journal.version = installing;
    std::set<QString> written;
    for (const Planned &planned : entries) {
        const std::optional<QString> path = InstallPath::onDisk(root, planned.relative, why);
        if (!path)
            return false;
        struct stat status;
        const bool there = statusOf(*path, status);
        InstallJournal::Entry entry;
        entry.relative = planned.relative;
        entry.directory = planned.directory;
        entry.created = planned.directory && !there;
        entry.replacing = !planned.directory && (there || written.count(planned.relative) > 0);
        if (!planned.directory)
            written.insert(planned.relative);
        journal.entries.push_back(entry);
    }
    packageEntries = journal.entries.size();
    // version.vrs moves into place with the package's files; its temporary
    // is in the journal from the start, so that it goes with the rest.
    InstallJournal::Entry textEntry;
    textEntry.relative = VersionText;
    struct stat textStatus;
    textEntry.replacing
        = statusOf(root + QLatin1Char('/') + VersionText, textStatus) || written.count(VersionText) > 0;
    journal.entries.push_back(textEntry);
    if (!journal.save(why))
        return false;
    planned = true;
    return true;
}

bool InstallTransaction::createDirectory(const QString &relative, QString *why)
{
    if (!planned || next >= packageEntries || !journal.entries[next].directory
        || journal.entries[next].relative != relative)
        return stepFails(why, QStringLiteral("the folder %1 was not planned here").arg(relative));
    const std::optional<QString> path = InstallPath::onDisk(root, relative, why);
    if (!path)
        return false;
    ++next;
    struct stat status;
    if (statusOf(*path, status)) {
        if (S_ISDIR(status.st_mode))
            return true;
        return stepFails(why, QStringLiteral("%1 is there but is no folder").arg(*path));
    }
    if (::mkdir(PosixFile::native(*path).constData(), 0777) != 0)
        return stepFails(
            why, QStringLiteral("cannot create the folder %1: %2").arg(*path, PosixFile::errorText()));
    return true;
}

bool InstallTransaction::writeFile(const QString &relative, const char *bytes, qint64 size, QString *why)
{
    return writeFile(relative, MemoryBytes(bytes, size), why);
}

bool InstallTransaction::writeFile(const QString &relative, const FileBytes &bytes, QString *why)
{
    if (!planned || next >= packageEntries || journal.entries[next].directory
        || journal.entries[next].relative != relative)
        return stepFails(why, QStringLiteral("the file %1 was not planned here").arg(relative));
    const std::optional<QString> path = InstallPath::onDisk(root, relative, why);
    if (!path)
        return false;
    const QString temporary = root + QLatin1Char('/') + journal.temporary(next);
    ++next;
    struct stat status;
    const bool replacing = statusOf(*path, status);
    if (replacing && !S_ISREG(status.st_mode))
        return stepFails(why, QStringLiteral("%1 is there but is no plain file").arg(*path));
    // A replaced file passes its permissions on.
    if (!writeNew(temporary, bytes, replacing ? status.st_mode & 07777 : 0, why))
        return false;
    return holdsExactly(temporary, bytes, why);
}

int InstallTransaction::stagedFile(const QString &relative) const
{
    for (std::size_t i = next; i-- > 0;) {
        if (!journal.entries[i].directory && journal.entries[i].relative == relative)
            return int(i);
    }
    return -1;
}

bool InstallTransaction::checkDirectory(const QString &relative, QString *why) const
{
    const std::optional<QString> path = InstallPath::onDisk(root, relative, why);
    if (!path)
        return false;
    struct stat status;
    if (!statusOf(*path, status) || !S_ISDIR(status.st_mode))
        return stepFails(why, QStringLiteral("%1 is no folder").arg(*path));
    return true;
}

bool InstallTransaction::checkFile(
    const QString &relative, const char *bytes, qint64 size, QString *why) const
{
    return checkFile(relative, MemoryBytes(bytes, size), why);
}

bool InstallTransaction::checkFile(const QString &relative, const FileBytes &bytes, QString *why) const
{
    const std::optional<QString> path = InstallPath::onDisk(root, relative, why);
    if (!path)
        return false;
    const int entry = stagedFile(relative);
    if (entry < 0)
        return stepFails(why, QStringLiteral("%1 was not written").arg(*path));
    const QString staged = root + QLatin1Char('/') + journal.temporary(std::size_t(entry));
    struct stat status;
    if (!statusOf(staged, status) || !S_ISREG(status.st_mode))
        return stepFails(why, QStringLiteral("%1 is no plain file").arg(staged));
    return holdsExactly(staged, bytes, why);
}

bool InstallTransaction::commit(const Version &installed, QString *why)
{
    QString reason;
    const bool done = commitAll(installed, reason);
    if (!done && why)
        *why = reason;
    return done;
}

bool InstallTransaction::commitAll(const Version &installed, QString &reason)
{
    QString *why = &reason;
    if (!planned || next != packageEntries) {
        rollback();
        return stepFails(why, QStringLiteral("the installation was not complete"));
    }
    const QString versionFile = QStringLiteral("Config/version.vs");
    for (const QString &file : { versionFile, VersionText }) {
        const QString refused = LauncherFiles::refusal(file);
        if (!refused.isEmpty()) {
            LauncherFiles::writeFailureLog(refused);
            versionFailed = file == versionFile;
            rollback();
            return stepFails(why, refused);
        }
    }
    // version.vrs is moved into place with the package's files, so that
    // both version files change with the commit or neither does.
    struct stat textStatus;
    if (statusOf(root + QLatin1Char('/') + VersionText, textStatus) && !S_ISREG(textStatus.st_mode)) {
        rollback();
        return stepFails(why, QStringLiteral("%1 is there but is no plain file").arg(VersionText));
    }
    journal.version = installed;
    const QByteArray text = installed.toDotString().toLocal8Bit();
    if (!writeNew(root + QLatin1Char('/') + journal.temporary(journal.entries.size() - 1),
            MemoryBytes(text.constData(), text.size()), 0, why)) {
        rollback();
        return false;
    }
    const QByteArray version = PatcherStreams::writeVersion(installed);
    if (!writeNew(root + QLatin1Char('/') + journal.versionTemporary(),
            MemoryBytes(version.constData(), version.size()), 0, why)) {
        versionFailed = true;
        rollback();
        return false;
    }
    // A launcher ended here, or while the journal is rewritten, leaves the
    // staging journal, which names every temporary.
    if (!proceed())
        return stepFails(why, QStringLiteral("stopped"));
    journal.state = InstallJournal::State::Moving;
    if (!journal.save(why)) {
        journal.state = InstallJournal::State::Staging;
        rollback();
        return false;
    }
    const auto move = [this](const QString &from, const QString &to, QString *why) {
        if (::rename(PosixFile::native(root + QLatin1Char('/') + from).constData(),
                PosixFile::native(root + QLatin1Char('/') + to).constData())
            == 0)
            return true;
        return stepFails(
            why, QStringLiteral("cannot move %1 to %2: %3").arg(from, to, PosixFile::errorText()));
    };
    for (std::size_t i = 0; i < journal.entries.size(); ++i) {
        const InstallJournal::Entry &entry = journal.entries[i];
        if (entry.directory)
            continue;
        if (entry.replacing && (!proceed() || !move(entry.relative, journal.aside(i), why))) {
            if (!finished)
                rollback();
            return stopped ? stepFails(why, QStringLiteral("stopped")) : false;
        }
        if (!proceed() || !move(journal.temporary(i), entry.relative, why)) {
            if (!finished)
                rollback();
            return stopped ? stepFails(why, QStringLiteral("stopped")) : false;
        }
    }
    std::set<QString> folders;
    for (const InstallJournal::Entry &entry : journal.entries)
        folders.insert(entry.relative.left(entry.relative.lastIndexOf(QLatin1Char('/')) + 1));
    for (const QString &folder : folders)
        LauncherFiles::syncFolder(root + QLatin1Char('/') + folder);
    if (!proceed())
        return stepFails(why, QStringLiteral("stopped"));
    if (!move(journal.versionTemporary(), versionFile, why)) {
        versionFailed = true;
        rollback();
        return false;
    }
    LauncherFiles::syncFolder(root + QStringLiteral("/Config"));
    finished = true;
    // Past this point the installation is done; what follows is finished
    // by the next start if it does not get through.
    if (!proceed())
        return stepFails(why, QStringLiteral("stopped"));
    for (std::size_t i = 0; i < journal.entries.size(); ++i) {
        if (!journal.entries[i].replacing)
            continue;
        if (!proceed())
            return stepFails(why, QStringLiteral("stopped"));
        if (::unlink(PosixFile::native(root + QLatin1Char('/') + journal.aside(i)).constData()) != 0)
            qCWarning(launcherLog).noquote() << "Cannot delete" << journal.aside(i) << PosixFile::errorText();
    }
    if (!proceed())
        return stepFails(why, QStringLiteral("stopped"));
    QString journalError;
    if (!journal.remove(&journalError))
        qCWarning(launcherLog).noquote() << journalError;
    return true;
}

void InstallTransaction::rollback()
{
    if (finished)
        return;
    finished = true;
    if (planned)
        journal.rollBack();
}

} // namespace patcher
