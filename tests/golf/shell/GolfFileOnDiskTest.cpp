// Once loaded, a society is the program's own: nothing that happens to its
// file afterwards changes what a save writes; a load during which the file
// changes gives one file's society or none; a save replaces only the file
// opened or last saved, keeps its owner, group and mode, and leaves no
// temporaries of its own.

#include "ShellTestSupport.h"
#include "Society.h"

#include "golf/model/GolfPlayer.h"
#include "golf/shell/GolfFile.h"
#include "platform/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using golf::GolfFile;
using Cause = golf::GolfFileCause;
using shelltest::readFile;
using shelltest::writeFile;

namespace {

std::shared_ptr<const golf::GolfPlayer::PhotoPixels> photo(quint32 seed)
{
    golf::GolfPlayer::PhotoPixels pixels(
        std::size_t(golf::GolfPlayer::imageWidth) * golf::GolfPlayer::imageHeight);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = qint32(0xFF000000u | ((quint32(i) + seed) * 2654435761u >> 8));
    return std::make_shared<const golf::GolfPlayer::PhotoPixels>(std::move(pixels));
}

// The small society with photos of two players, their pixels from `seed`.
QByteArray societyBytes(const QString &folder, quint32 seed)
{
    auto society = shelltest::smallSociety(QStringLiteral("Untitled1"));
    society->getPlayerList()->get(0)->setPhotoPixels(photo(seed));
    society->getPlayerList()->get(1)->setPhotoPixels(photo(seed + 7));
    const QString path = QDir(folder).filePath(QStringLiteral("made-%1.glf").arg(seed));
    EXPECT_TRUE(society->save(path));
    QByteArray bytes = readFile(path);
    QFile::remove(path);
    return bytes;
}

// What a save of the society in `bytes` writes, undisturbed.
QByteArray undisturbedSave(const QString &folder, const QByteArray &bytes)
{
    const QString in = QDir(folder).filePath(QStringLiteral("undisturbed-in.glf"));
    const QString out = QDir(folder).filePath(QStringLiteral("undisturbed-out.glf"));
    EXPECT_TRUE(writeFile(in, bytes));
    GolfFile file;
    EXPECT_TRUE(file.load(in));
    EXPECT_TRUE(file.save(out));
    QByteArray saved = readFile(out);
    QFile::remove(in);
    QFile::remove(out);
    return saved;
}

// Writes `bytes` over the file from its start, in place, without
// truncating it: the same file, other contents.
bool writeInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.write(bytes) == bytes.size();
}

// Another file moved into the file's place.
bool replaceByRename(const QString &path, const QByteArray &bytes)
{
    const QString aside = path + QStringLiteral(".other");
    return writeFile(aside, bytes) && ::rename(QFile::encodeName(aside), QFile::encodeName(path)) == 0;
}

// The same size as `bytes`, with other photos: the other society's photos
// written into the middle of the file, as `dd` would.
QByteArray sameSizeOther(const QByteArray &bytes, const QByteArray &other)
{
    QByteArray mixed = bytes;
    const qsizetype from = bytes.size() / 4;
    const qsizetype to = std::min(bytes.size(), other.size()) * 3 / 4;
    mixed.replace(from, to - from, other.mid(from, to - from));
    return mixed;
}

// Whether this process holds a lease on any file.
bool holdsALease()
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pid = QByteArray::number(qint64(::getpid()));
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 4 && fields[1] == "LEASE" && fields[4] == pid)
            return true;
    }
    return false;
}

// A read lease on the file held by someone who never answers its break
// (the test itself, the break's signal ignored): the system lets a writer
// through only when the break time runs out. Lowers the system's break time
// to one second for the while, and restores it.
class ForcedLeaseBreak
{
public:
    explicit ForcedLeaseBreak(const QString &path)
        : signalBefore(std::signal(SIGIO, SIG_IGN))
    {
        QFile setting(QStringLiteral("/proc/sys/fs/lease-break-time"));
        if (!setting.open(QIODevice::ReadOnly))
            return;
        before = setting.readAll().trimmed();
        setting.close();
        if (!setting.open(QIODevice::WriteOnly) || setting.write("1\n") != 2)
            return;
        setting.close();
        lowered = true;
        holder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (holder >= 0 && ::fcntl(holder, F_SETLEASE, F_RDLCK) != 0) {
            ::close(holder);
            holder = -1;
        }
    }
    ~ForcedLeaseBreak()
    {
        if (holder >= 0)
            ::close(holder);
        if (lowered) {
            QFile setting(QStringLiteral("/proc/sys/fs/lease-break-time"));
            if (setting.open(QIODevice::WriteOnly))
                setting.write(before + '\n');
        }
        std::signal(SIGIO, signalBefore);
    }
    ForcedLeaseBreak(const ForcedLeaseBreak &) = delete;
    ForcedLeaseBreak &operator=(const ForcedLeaseBreak &) = delete;

    bool isHeld() const { return holder >= 0; }

private:
    void (*const signalBefore)(int);
    QByteArray before;
    bool lowered = false;
    int holder = -1;
};

QStringList leftoversIn(const QString &folder)
{
    return QDir(folder).entryList({ QStringLiteral(".fairvale-*") }, QDir::Files | QDir::Hidden);
}

} // namespace

// The file changed behind an open society, every way, with a lease on it
// held or broken by force: Save (once the user said to replace the other
// program's file) and Save As elsewhere write the opened society, byte for
// byte as an undisturbed save does.
TEST(GolfFileOnDisk, WhateverHappensToTheFileASaveWritesTheSocietyOpened)
{
    enum class Change { Replaced, InPlaceSameSize, Truncated, Removed };
    enum class Lease { Held, BrokenByForce };
    enum class SaveKind { Save, SaveAsElsewhere };
    const struct
    {
        Change change;
        const char *what;
    } changes[] = {
        { Change::Replaced, "replaced" },
        { Change::InPlaceSameSize, "written in place at the same size" },
        { Change::Truncated, "truncated" },
        { Change::Removed, "removed" },
    };
    const bool root = ::geteuid() == 0;
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(folder.isValid() && elsewhere.isValid());
    const QByteArray opened = societyBytes(folder.path(), 1);
    const QByteArray other = societyBytes(folder.path(), 99);
    ASSERT_EQ(opened.size(), other.size());
    ASSERT_NE(opened, other);
    const QByteArray expected = undisturbedSave(folder.path(), opened);
    int forcedRuns = 0;
    for (const auto &[change, what] : changes) {
        for (const Lease lease : { Lease::Held, Lease::BrokenByForce }) {
            if (lease == Lease::BrokenByForce && !root)
                continue;
            for (const SaveKind kind : { SaveKind::Save, SaveKind::SaveAsElsewhere }) {
                SCOPED_TRACE(testing::Message()
                    << what << (lease == Lease::Held ? ", lease held" : ", lease broken by force")
                    << (kind == SaveKind::Save ? ", Save" : ", Save As elsewhere"));
                const QString path = folder.filePath(QStringLiteral("Archers.glf"));
                ASSERT_TRUE(writeFile(path, opened));
                GolfFile file;
                ASSERT_TRUE(file.load(path));
                // Nothing of the file is kept to rely on.
                EXPECT_FALSE(holdsALease());
                {
                    std::optional<ForcedLeaseBreak> forced;
                    if (lease == Lease::BrokenByForce) {
                        forced.emplace(path);
                        ASSERT_TRUE(forced->isHeld());
                        ++forcedRuns;
                    }
                    switch (change) {
                    case Change::Replaced:
                        ASSERT_TRUE(replaceByRename(path, other));
                        break;
                    case Change::InPlaceSameSize:
                        ASSERT_TRUE(writeInPlace(path, sameSizeOther(opened, other)));
                        break;
                    case Change::Truncated:
                        ASSERT_TRUE(QFile::resize(path, opened.size() / 2));
                        break;
                    case Change::Removed:
                        ASSERT_TRUE(QFile::remove(path));
                        break;
                    }
                }
                const QByteArray changedTo = QFile::exists(path) ? readFile(path) : QByteArray();
                if (kind == SaveKind::SaveAsElsewhere) {
                    const QString copy = QDir(elsewhere.path()).filePath(QStringLiteral("Copy.glf"));
                    ASSERT_TRUE(file.save(copy));
                    EXPECT_EQ(readFile(copy), expected);
                    EXPECT_EQ(QFile::exists(path) ? readFile(path) : QByteArray(), changedTo);
                    continue;
                }
                if (change == Change::Removed) {
                    EXPECT_FALSE(file.isChangedOnDisk(path));
                } else {
                    // Not replaced unasked; once the user says so, it is.
                    EXPECT_TRUE(file.isChangedOnDisk(path));
                    EXPECT_EQ(file.save(path).cause(), Cause::ChangedOnDisk);
                    EXPECT_EQ(readFile(path), changedTo);
                    file.acceptChangeOnDisk();
                }
                ASSERT_TRUE(file.save(path));
                EXPECT_EQ(readFile(path), expected);
                EXPECT_FALSE(file.isChangedOnDisk(path));
            }
        }
    }
    EXPECT_TRUE(leftoversIn(folder.path()).isEmpty()) << qPrintable(leftoversIn(folder.path()).join(u' '));
    if (!root)
        GTEST_SKIP() << "the forced lease break needs root (to lower /proc/sys/fs/lease-break-time); "
                        "the cases with the lease held ran";
    EXPECT_EQ(forcedRuns, 8);
}

// The file's disk gone (no FUSE server can be run here, so its closest
// equivalent: the file and its whole folder removed under the open
// society): Save As elsewhere writes the society opened; Save in place says
// the folder is gone.
TEST(GolfFileOnDisk, WithItsFolderGoneTheSocietyStillSavesElsewhere)
{
    QTemporaryDir share;
    QTemporaryDir local;
    ASSERT_TRUE(share.isValid() && local.isValid());
    const QString folder = share.filePath(QStringLiteral("club"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray opened = societyBytes(share.path(), 3);
    const QByteArray expected = undisturbedSave(share.path(), opened);
    const QString path = QDir(folder).filePath(QStringLiteral("Archers.glf"));
    ASSERT_TRUE(writeFile(path, opened));
    GolfFile file;
    ASSERT_TRUE(file.load(path));
    ASSERT_TRUE(QDir(folder).removeRecursively());

    EXPECT_EQ(file.save(path).cause(), Cause::NoFolder);
    const QString copy = local.filePath(QStringLiteral("Archers.glf"));
    ASSERT_TRUE(file.save(copy));
    EXPECT_EQ(readFile(copy), expected);
}

// A file changed while it is read, from the reader's own hook after each
// object, at the start, the middle and the end: the load reads it again
// and gives the new society whole; changed at every reading, it is refused
// saying so and the file object stays as it was. Never a mix.
TEST(GolfFileOnDisk, AFileChangedWhileItIsReadIsReadAgainOrRefusedNeverMixed)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray first = societyBytes(folder.path(), 5);
    const QByteArray second = societyBytes(folder.path(), 55);
    ASSERT_EQ(first.size(), second.size());
    const QByteArray firstSaved = undisturbedSave(folder.path(), first);
    const QByteArray secondSaved = undisturbedSave(folder.path(), second);
    const QString path = folder.filePath(QStringLiteral("Archers.glf"));
    const QString out = folder.filePath(QStringLiteral("out.glf"));
    enum class Write { SameSizeInPlace, TruncateThenWrite, Replace };
    struct Case
    {
        const char *what;
        Write write;
        int afterObject;
        bool everyReading;
    };
    const Case cases[] = {
        { "the same size in place, after the players", Write::SameSizeInPlace, 1, false },
        { "the same size in place, after the cards", Write::SameSizeInPlace, 4, false },
        { "the same size in place, at the end", Write::SameSizeInPlace, 8, false },
        { "truncated and written again, after the players", Write::TruncateThenWrite, 1, false },
        { "replaced, in the middle", Write::Replace, 5, false },
        { "the same size in place, at every reading", Write::SameSizeInPlace, 2, true },
        { "truncated and written, at every reading", Write::TruncateThenWrite, 1, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeFile(path, first));
        int writes = 0;
        GolfFile::setReadHook([&](int attempt, int objects) {
            if (objects != c.afterObject || (attempt > 0 && !c.everyReading))
                return;
            // Each write gives the file the other society.
            const QByteArray &next = writes % 2 == 0 ? second : first;
            ++writes;
            switch (c.write) {
            case Write::SameSizeInPlace:
                EXPECT_TRUE(writeInPlace(path, next));
                break;
            case Write::TruncateThenWrite:
                EXPECT_TRUE(writeFile(path, next));
                break;
            case Write::Replace:
                EXPECT_TRUE(replaceByRename(path, next));
                break;
            }
        });
        GolfFile file;
        const golf::GolfFileOutcome outcome = file.load(path);
        GolfFile::setReadHook({});
        if (c.everyReading) {
            EXPECT_EQ(writes, 2);
            EXPECT_EQ(outcome.cause(), Cause::ChangedWhileRead);
            EXPECT_TRUE(outcome.detail().contains(QStringLiteral("changed while it was being read")));
            EXPECT_EQ(file.getPlayerList()->size(), 0);
            continue;
        }
        EXPECT_EQ(writes, 1);
        ASSERT_TRUE(outcome) << qPrintable(outcome.detail());
        ASSERT_TRUE(file.save(out));
        EXPECT_EQ(readFile(out), secondSaved);
        EXPECT_NE(readFile(out), firstSaved);
    }
}

// A committee's shared folder: the file's group (and as root its owner) and
// mode stay what they were after another member's save.
TEST(GolfFileOnDisk, ASaveKeepsTheReplacedFilesOwnerGroupAndMode)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Archers.glf"));
    ASSERT_TRUE(writeFile(path, societyBytes(folder.path(), 9)));
    const QByteArray name = QFile::encodeName(path);
    const bool root = ::geteuid() == 0;
    // Root gives the file another owner and group; anyone else a group of
    // his own other than his first.
    uid_t owner = ::geteuid();
    gid_t group = ::getegid();
    if (root) {
        owner = 4321;
        group = 8765;
    } else {
        std::vector<gid_t> groups(std::size_t(std::max(0, ::getgroups(0, nullptr))));
        if (!groups.empty())
            groups.resize(std::size_t(std::max(0, ::getgroups(int(groups.size()), groups.data()))));
        const auto another
            = std::find_if(groups.begin(), groups.end(), [](gid_t g) { return g != ::getegid(); });
        if (another == groups.end())
            GTEST_SKIP() << "this user belongs to no second group to give the file";
        group = *another;
    }
    ASSERT_EQ(::chown(name.constData(), owner, group), 0);
    ASSERT_EQ(::chmod(name.constData(), 0660), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0770), 0);
    GolfFile file;
    ASSERT_TRUE(file.load(path));
    file.setChanged(true);
    ASSERT_TRUE(file.save(path));
    struct stat after = {};
    ASSERT_EQ(::stat(name.constData(), &after), 0);
    EXPECT_EQ(after.st_gid, group);
    EXPECT_EQ(after.st_uid, owner);
    EXPECT_EQ(after.st_mode & 07777, 0660u);
    // A new file is made as the process makes files.
    const QString fresh = folder.filePath(QStringLiteral("Fresh.glf"));
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_TRUE(file.save(fresh));
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0666u & ~mask);
}

// The longest name the file system allows saves as often as any: the
// temporary has a short name of its own. One byte more is refused as a
// name too long.
TEST(GolfFileOnDisk, ANameOf255BytesSavesTwiceAndOneLongerSaysItsNameIsTooLong)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString longest = folder.filePath(QString(251, QLatin1Char('n')) + QStringLiteral(".glf"));
    ASSERT_EQ(QFile::encodeName(QFileInfo(longest).fileName()).size(), 255);
    auto society = shelltest::smallSociety(QStringLiteral("Untitled1"));
    const golf::GolfFileOutcome saved = society->save(longest);
    ASSERT_TRUE(saved) << saved.detail().toStdString();
    society->setChanged(true);
    const golf::GolfFileOutcome savedAgain = society->save(longest);
    ASSERT_TRUE(savedAgain) << savedAgain.detail().toStdString();
    GolfFile reread;
    EXPECT_TRUE(reread.load(longest));
    const QString tooLong = folder.filePath(QString(252, QLatin1Char('n')) + QStringLiteral(".glf"));
    EXPECT_EQ(society->save(tooLong).cause(), Cause::NameTooLong);
    EXPECT_TRUE(leftoversIn(folder.path()).isEmpty());
}

// A save killed where the file system has no unnamed files leaves its
// temporary under the program's name for it: the next save of that file
// removes it, but neither a temporary a running save holds nor another
// file's.
TEST(GolfFileOnDisk, TheNextSaveRemovesAKilledSavesLeftoverOnly)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Archers.glf"));
    const QString prefix = platform::temporaryPrefix(QStringLiteral("Archers.glf"));
    EXPECT_TRUE(prefix.startsWith(QStringLiteral(".fairvale-")));
    EXPECT_LE(prefix.size() + 10, 40);
    const QString killed = folder.filePath(prefix + QStringLiteral("k1lled.tmp"));
    const QString running = folder.filePath(prefix + QStringLiteral("runs01.tmp"));
    const QString anotherFiles = folder.filePath(
        platform::temporaryPrefix(QStringLiteral("Bowmen.glf")) + QStringLiteral("k1lled.tmp"));
    for (const QString &leftover : { killed, running, anotherFiles })
        ASSERT_TRUE(writeFile(leftover, QByteArray(4096, 'x')));
    const int holder = ::open(QFile::encodeName(running).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    auto society = shelltest::smallSociety(QStringLiteral("Untitled1"));
    ASSERT_TRUE(society->save(path));
    EXPECT_FALSE(QFile::exists(killed));
    EXPECT_TRUE(QFile::exists(running));
    EXPECT_TRUE(QFile::exists(anotherFiles));
    ::close(holder);
    ASSERT_TRUE(society->save(path));
    EXPECT_FALSE(QFile::exists(running));
    EXPECT_TRUE(QFile::exists(anotherFiles));
}

// A save the system refuses says why, by the system's own reason: a disk
// too full for the file, a disk mounted read-only. Small disks of their own
// are mounted for it, which needs root.
TEST(GolfFileOnDisk, ASaveTheSystemRefusesGivesTheSystemsReason)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small or read-only disk for the test needs root";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct
    {
        const char *what;
        const char *options;
        unsigned long flags;
        Cause cause;
    } cases[] = {
        { "a full disk", "size=16k", 0, Cause::DiskFull },
        { "a read-only disk", "size=1m", MS_RDONLY, Cause::ReadOnlyDisk },
    };
    auto society = shelltest::smallSociety(QStringLiteral("Untitled1"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString disk = folder.filePath(QString::fromLatin1(c.what).replace(u' ', u'-'));
        ASSERT_TRUE(QDir().mkpath(disk));
        const QByteArray where = QFile::encodeName(disk);
        if (::mount("tmpfs", where.constData(), "tmpfs", c.flags, c.options) != 0)
            GTEST_SKIP() << "this machine lets no disk be mounted here";
        const golf::GolfFileOutcome outcome
            = society->save(QDir(disk).filePath(QStringLiteral("Archers.glf")));
        EXPECT_EQ(outcome.cause(), c.cause) << qPrintable(outcome.detail());
        EXPECT_TRUE(QDir(disk).entryList(QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_EQ(::umount2(where.constData(), MNT_DETACH), 0);
    }
}
