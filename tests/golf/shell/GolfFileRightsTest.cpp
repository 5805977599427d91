// A save writes only the file that was opened, and only as its user's
// rights allow, keeping what the file carries: the data file's own load and
// save (glf_roundtrip) on the disk the tests run on, as root and as another
// user where a case needs one; a case this machine cannot set up is skipped
// with its reason.

#include "ShellTestSupport.h"
#include "Society.h"

#include "golf/shell/GolfFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using golf::GolfFile;
using shelltest::readFile;
using shelltest::writeFile;

namespace {

// Users of the cases run as root: the saver, another user, and a group both
// belong to.
constexpr uid_t saverUid = 65534;
constexpr gid_t saverGid = 65534;
constexpr uid_t otherUid = 4321;
constexpr gid_t sharedGid = 4322;

bool isRoot()
{
    return ::geteuid() == 0;
}

// Who runs a save: the test's own user, or (as root) the saver with the
// shared group.
struct Saver
{
    bool another = false;
};

struct SaveRun
{
    int exitCode = -1;
    QString errors;
};

// glf_roundtrip IN OUT, as `saver`, optionally under strace writing `trace`.
SaveRun roundtrip(const QString &in, const QString &out, Saver saver, const QString &trace = {})
{
    QStringList command { QStringLiteral(FV_GLF_ROUNDTRIP), in, out };
    if (!trace.isEmpty())
        command = QStringList { QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("-y"),
            QStringLiteral("-o"), trace, QStringLiteral("-e"),
            QStringLiteral("trace=rename,renameat,renameat2,fsync,fdatasync") }
            + command;
    if (saver.another)
        command = QStringList { QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(saverUid),
            QStringLiteral("--regid=%1").arg(saverGid), QStringLiteral("--groups=%1").arg(sharedGid) }
            + command;
    QProcess tool;
    if (!trace.isEmpty()) {
        // The leak check cannot run under a tracer.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
            environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        tool.setProcessEnvironment(environment);
    }
    tool.start(command.takeFirst(), command);
    SaveRun run;
    if (!tool.waitForFinished(-1) || tool.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = tool.exitCode();
    run.errors = QString::fromLocal8Bit(tool.readAllStandardError());
    return run;
}

bool chownPath(const QString &path, uid_t uid, gid_t gid)
{
    return ::lchown(QFile::encodeName(path).constData(), uid, gid) == 0;
}

bool chmodPath(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

struct stat lstatOf(const QString &path)
{
    struct stat info = {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

QByteArray attribute(const QString &path, const char *name)
{
    QByteArray value(4096, '\0');
    const ssize_t length
        = ::getxattr(QFile::encodeName(path).constData(), name, value.data(), std::size_t(value.size()));
    return length < 0 ? QByteArray() : value.left(length);
}

// A file's access list as the system stores it: entries (tag, rights, id)
// in tag order; mode 0640 with user `otherUid` given read and write.
QByteArray accessListGivingOtherUserReadWrite()
{
    QByteArray acl;
    const auto put32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            acl.append(char((v >> (8 * i)) & 0xFF));
    };
    const auto entry = [&](quint16 tag, quint16 rights, quint32 id) {
        acl.append(char(tag & 0xFF)).append(char(tag >> 8));
        acl.append(char(rights & 0xFF)).append(char(rights >> 8));
        put32(id);
    };
    put32(2);
    entry(0x01, 6, 0xFFFFFFFFu); // the owner
    entry(0x02, 6, otherUid); // the other user
    entry(0x04, 4, 0xFFFFFFFFu); // the group
    entry(0x10, 6, 0xFFFFFFFFu); // the mask
    entry(0x20, 0, 0xFFFFFFFFu); // others
    return acl;
}

struct Case
{
    const char *what;
    // Makes the files in `folder` from the society's bytes; returns the
    // path the save opens and writes, empty with `skip` set where this
    // machine cannot.
    std::function<QString(const QString &folder, const QByteArray &society, QString &skip)> make;
    Saver saver;
    // Refused with the program's read-only reason, or saved.
    bool refused;
    // Checks the folder afterwards, given the saved bytes of a plain save.
    std::function<void(const QString &folder, const QByteArray &society, const QByteArray &saved)> check;
};

// The saver of a rights case: as root another user (root may write any
// file); otherwise the test's own user.
Saver rightsSaver()
{
    return Saver { isRoot() };
}

} // namespace

TEST(GolfFileRights, ASaveWritesOnlyTheFileOpenedAsItsUsersRightsAllowAndKeepsWhatItCarries)
{
    const auto path = [](const QString &folder, const char *name) {
        return QDir(folder).filePath(QString::fromLatin1(name));
    };
    const std::vector<Case> cases {
        { "a chain of two links, saved through the first",
            [&](const QString &folder, const QByteArray &society, QString &) {
                EXPECT_TRUE(writeFile(path(folder, "F.glf"), society));
                EXPECT_TRUE(QFile::link(QStringLiteral("F.glf"), path(folder, "L2.glf")));
                EXPECT_TRUE(QFile::link(QStringLiteral("L2.glf"), path(folder, "L1.glf")));
                return path(folder, "L1.glf");
            },
            Saver {}, false,
            [&](const QString &folder, const QByteArray &, const QByteArray &saved) {
                EXPECT_TRUE(S_ISLNK(lstatOf(path(folder, "L1.glf")).st_mode));
                EXPECT_TRUE(S_ISLNK(lstatOf(path(folder, "L2.glf")).st_mode));
                EXPECT_EQ(QFile::symLinkTarget(path(folder, "L2.glf")), path(folder, "F.glf"));
                EXPECT_EQ(readFile(path(folder, "F.glf")), saved);
            } },
        { "a read-only file (444) of the saver's own in a folder it may write",
            [&](const QString &folder, const QByteArray &society, QString &) {
                const QString file = path(folder, "Own.glf");
                EXPECT_TRUE(writeFile(file, society));
                EXPECT_TRUE(chmodPath(file, 0444));
                if (isRoot()) {
                    EXPECT_TRUE(chownPath(folder, saverUid, saverGid));
                    EXPECT_TRUE(chownPath(file, saverUid, saverGid));
                }
                return file;
            },
            rightsSaver(), true,
            [&](const QString &folder, const QByteArray &society, const QByteArray &) {
                const QString file = path(folder, "Own.glf");
                EXPECT_EQ(readFile(file), society);
                EXPECT_EQ(lstatOf(file).st_mode & 07777, 0444u);
                EXPECT_EQ(lstatOf(file).st_uid, isRoot() ? saverUid : ::geteuid());
            } },
        { "another user's file (644) in a folder of a group both belong to (775)",
            [&](const QString &folder, const QByteArray &society, QString &skip) {
                if (!isRoot()) {
                    skip = QStringLiteral("a second user needs root");
                    return QString();
                }
                const QString file = path(folder, "Theirs.glf");
                EXPECT_TRUE(writeFile(file, society));
                EXPECT_TRUE(chownPath(file, otherUid, sharedGid) && chmodPath(file, 0644));
                EXPECT_TRUE(chownPath(folder, otherUid, sharedGid) && chmodPath(folder, 0775));
                return file;
            },
            Saver { true }, true,
            [&](const QString &folder, const QByteArray &society, const QByteArray &) {
                const QString file = path(folder, "Theirs.glf");
                EXPECT_EQ(readFile(file), society);
                EXPECT_EQ(lstatOf(file).st_uid, otherUid);
                EXPECT_EQ(lstatOf(file).st_gid, sharedGid);
            } },
        { "the saver's own writable file in a folder it may not write (555)",
            [&](const QString &folder, const QByteArray &society, QString &) {
                const QString inner = path(folder, "locked");
                EXPECT_TRUE(QDir().mkdir(inner));
                const QString file = QDir(inner).filePath(QStringLiteral("Own.glf"));
                EXPECT_TRUE(writeFile(file, society));
                EXPECT_TRUE(chmodPath(file, 0666));
                if (isRoot())
                    EXPECT_TRUE(chownPath(file, saverUid, saverGid) && chownPath(inner, saverUid, saverGid));
                EXPECT_TRUE(chmodPath(inner, 0555));
                return file;
            },
            rightsSaver(), false,
            [&](const QString &folder, const QByteArray &, const QByteArray &saved) {
                const QString inner = path(folder, "locked");
                EXPECT_EQ(readFile(QDir(inner).filePath(QStringLiteral("Own.glf"))), saved);
                EXPECT_EQ(QDir(inner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                    QStringList { QStringLiteral("Own.glf") });
                chmodPath(inner, 0755);
            } },
        { "a file with an access list entry and a user attribute",
            [&](const QString &folder, const QByteArray &society, QString &skip) {
                const QString file = path(folder, "Shared.glf");
                EXPECT_TRUE(writeFile(file, society));
                EXPECT_TRUE(chmodPath(file, 0640));
                const QByteArray name = QFile::encodeName(file);
                const QByteArray acl = accessListGivingOtherUserReadWrite();
                const QByteArray note = QByteArrayLiteral("kept by the secretary");
                if (::setxattr(name.constData(), "system.posix_acl_access", acl.constData(),
                        std::size_t(acl.size()), 0)
                        != 0
                    || ::setxattr(name.constData(), "user.fairvale.note", note.constData(),
                           std::size_t(note.size()), 0)
                        != 0) {
                    skip = QStringLiteral("this file system keeps no access lists or user attributes");
                    return QString();
                }
                return file;
            },
            Saver {}, false,
            [&](const QString &folder, const QByteArray &, const QByteArray &saved) {
                const QString file = path(folder, "Shared.glf");
                EXPECT_EQ(readFile(file), saved);
                EXPECT_EQ(attribute(file, "system.posix_acl_access"), accessListGivingOtherUserReadWrite());
                EXPECT_EQ(attribute(file, "user.fairvale.note"), QByteArrayLiteral("kept by the secretary"));
                // The group bits show the access list's mask, as before.
                EXPECT_EQ(lstatOf(file).st_mode & 07777, 0660u);
            } },
    };

    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    // The saver of another user's case must reach the case folders.
    ASSERT_TRUE(chmodPath(work.path(), 0755));
    const QByteArray society = [&] {
        auto made = shelltest::smallSociety(QStringLiteral("Untitled1"));
        const QString at = work.filePath(QStringLiteral("made.glf"));
        EXPECT_TRUE(made->save(at));
        return readFile(at);
    }();
    // What a save of it writes to a new file.
    const QByteArray saved = [&] {
        const QString in = work.filePath(QStringLiteral("made.glf"));
        const QString out = work.filePath(QStringLiteral("saved.glf"));
        EXPECT_EQ(roundtrip(in, out, Saver {}).exitCode, 0);
        return readFile(out);
    }();
    ASSERT_FALSE(saved.isEmpty());

    int caseNumber = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = work.filePath(QStringLiteral("case%1").arg(++caseNumber));
        ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_TRUE(chmodPath(folder, 0755));
        QString skip;
        const QString file = c.make(folder, society, skip);
        if (file.isEmpty()) {
            ASSERT_FALSE(skip.isEmpty());
            std::printf("skipped %s: %s\n", c.what, qPrintable(skip));
            continue;
        }
        const SaveRun run = roundtrip(file, file, c.saver);
        if (c.refused) {
            EXPECT_EQ(run.exitCode, 1) << qPrintable(run.errors);
            EXPECT_TRUE(run.errors.contains(QStringLiteral("may not write"))) << qPrintable(run.errors);
        } else {
            EXPECT_EQ(run.exitCode, 0) << qPrintable(run.errors);
        }
        c.check(folder, society, saved);
    }
}

// The data file's rename into place is followed by a flush of its folder
// before the save returns: otherwise a power cut can bring the old file
// back after the user was told it was saved.
TEST(GolfFileRights, TheFolderIsFlushedAfterTheRenameBeforeTheSaveReturns)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString in = work.filePath(QStringLiteral("club.glf"));
    auto made = shelltest::smallSociety(QStringLiteral("Untitled1"));
    ASSERT_TRUE(made->save(in));
    const QString trace = work.filePath(QStringLiteral("trace.txt"));
    const SaveRun run = roundtrip(in, in, Saver {}, trace);
    const QString log = QString::fromLocal8Bit(readFile(trace));
    if (run.exitCode != 0 && !log.contains(QStringLiteral("rename")))
        GTEST_SKIP() << "strace cannot trace here: " << qPrintable(run.errors);
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    // renameat(3</tmp/x>, "...", 3</tmp/x>, "club.glf") = 0, then fsync(3</tmp/x>) = 0.
    const QString folder = QDir(work.path()).canonicalPath();
    const QStringList lines = log.split(QLatin1Char('\n'));
    const auto renamed = std::find_if(lines.begin(), lines.end(), [](const QString &line) {
        return line.contains(QStringLiteral("rename")) && line.contains(QStringLiteral("\"club.glf\""))
            && line.endsWith(QStringLiteral("= 0"));
    });
    ASSERT_NE(renamed, lines.end()) << qPrintable(log);
    const bool flushed = std::any_of(renamed, lines.end(), [&](const QString &line) {
        return line.contains(QStringLiteral("fsync(")) && line.contains(u'<' + folder + u'>')
            && line.endsWith(QStringLiteral("= 0"));
    });
    EXPECT_TRUE(flushed) << qPrintable(log);
}

// Another program relinks the name opened: the data file is replaced by a
// link to another society, or a link opened is pointed elsewhere. Save asks
// first; once told to replace, it writes the name itself (a plain file
// holding the society opened) and leaves the other society as it was.
TEST(GolfFileRights, ANameRelinkedSinceItWasOpenedIsReplacedItselfNeverTheFileItNowLeadsTo)
{
    for (const bool openedThroughALink : { false, true }) {
        SCOPED_TRACE(openedThroughALink ? "opened through a link" : "opened as a plain file");
        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        const QString a = work.filePath(QStringLiteral("A.glf"));
        const QString b = work.filePath(QStringLiteral("B.glf"));
        const QString c = work.filePath(QStringLiteral("C.glf"));
        auto first = shelltest::smallSociety(QStringLiteral("Untitled1"));
        auto second = shelltest::smallSociety(QStringLiteral("Untitled2"));
        second->getProperties()->setWebSiteName(QStringLiteral("The other society"));
        ASSERT_TRUE(second->save(b));
        const QByteArray other = readFile(b);
        if (openedThroughALink) {
            ASSERT_TRUE(first->save(c));
            ASSERT_TRUE(QFile::link(QStringLiteral("C.glf"), a));
        } else {
            ASSERT_TRUE(first->save(a));
        }
        const QByteArray opened = readFile(a);
        const QByteArray untouchedC = openedThroughALink ? readFile(c) : QByteArray();

        GolfFile file;
        ASSERT_TRUE(file.load(a));
        file.setNamed(true);
        ASSERT_TRUE(QFile::remove(a));
        ASSERT_TRUE(QFile::link(QStringLiteral("B.glf"), a));
        ASSERT_TRUE(file.isChangedOnDisk(a));
        EXPECT_EQ(file.save(a).cause(), golf::GolfFileCause::ChangedOnDisk);
        file.acceptChangeOnDisk();
        const golf::GolfFileOutcome saved = file.save(a);
        ASSERT_TRUE(saved) << saved.detail().toStdString();

        EXPECT_EQ(readFile(b), other);
        EXPECT_TRUE(S_ISREG(lstatOf(a).st_mode));
        GolfFile reread;
        ASSERT_TRUE(reread.load(a));
        EXPECT_EQ(reread.getProperties()->getWebSiteName(), file.getProperties()->getWebSiteName());
        EXPECT_NE(reread.getProperties()->getWebSiteName(), QStringLiteral("The other society"));
        if (openedThroughALink)
            EXPECT_EQ(readFile(c), untouchedC);
        EXPECT_FALSE(opened.isEmpty());
        // Saved again, the name is now its own file: no question.
        file.setChanged(true);
        EXPECT_FALSE(file.isChangedOnDisk(a));
        EXPECT_TRUE(file.save(a));
        EXPECT_EQ(readFile(b), other);
    }
}

// File > Open of what is no data file says what it is: a device (the
// system's null device is only looked at, never opened), a named pipe
// (nothing waits for a writer), a folder; the file object stays empty.
TEST(GolfFileRights, OpeningWhatIsNoPlainFileSaysWhatItIsAndNeverWaits)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString pipe = work.filePath(QStringLiteral("club.glf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const QString linkToPipe = work.filePath(QStringLiteral("link.glf"));
    ASSERT_TRUE(QFile::link(QStringLiteral("club.glf"), linkToPipe));
    const struct
    {
        QString path;
        platform::FileKind kind;
    } cases[] = {
        { QStringLiteral("/dev/null"), platform::FileKind::Device },
        { pipe, platform::FileKind::Fifo },
        { linkToPipe, platform::FileKind::Fifo },
        { work.path(), platform::FileKind::Folder },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.path));
        GolfFile file;
        const golf::GolfFileOutcome outcome = file.load(c.path);
        EXPECT_EQ(outcome.cause(), golf::notAFileCause(c.kind));
        EXPECT_EQ(golf::foundKind(outcome.cause()), c.kind);
        EXPECT_TRUE(file.getFileName().isEmpty());
    }
}
