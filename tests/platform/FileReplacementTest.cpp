// What a replacement does with whatever stands at the path it is given: a
// plain file (or nothing) is replaced through every link, anything else is
// refused at once and left as it is.

#include "platform/FileReplacement.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

using platform::FileKind;
using platform::Links;
using platform::ReplacementOutcome;

namespace {

const QByteArray newBytes = QByteArrayLiteral("the new contents");
// Longer than the new contents, so a replacement that wrote over the old file without cutting it
// would leave a tail and fail the comparison.
const QByteArray oldBytes = QByteArrayLiteral("the old contents, longer than the new");

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // The marker differs from both contents and from an empty file, so a failed open shows up as a
    // mismatch.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool putBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // WriteOnly empties an existing file first. The file is closed when it goes out of scope, so
    // the bytes are written out before the caller goes on.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

ReplacementOutcome replaceWithNewBytes(const QString &path, Links links = Links::Follow)
{
    return platform::replaceFile(
        path, [](QFileDevice &file) { file.write(newBytes); }, std::nullopt, links);
}

// Uses lstat, so a link reports itself and not what it leads to. Returns 0 when nothing stands at
// the path; an existing entry has type bits set and so is not 0.
mode_t lmodeOf(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

// A socket bound at `path`, closed at once: its name stays.
bool makeSocket(const QString &path)
{
    const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The comparison leaves room for the closing zero that the cleared structure already holds:
    // with a sun_path of 108 bytes, a name of 107 fits and one of 108 is turned down.
    if (handle < 0 || std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    // bind() is what creates the entry in the folder, and closing the handle does not remove it.
    const bool bound = ::bind(handle, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(handle);
    return bound;
}

// One thing that can stand at the path, with the result expected of replacing it. Either refusedAs
// names a kind and the entry must survive, or it is Nothing and landsIn tells where to look for
// the new bytes.
struct Case
{
    const char *what;
    // Makes what stands at `path` in `folder`; false when this machine
    // cannot (the reason in `skip`).
    std::function<bool(const QTemporaryDir &folder, const QString &path)> make;
    // Refused, leaving it: what it is; Nothing where the replace succeeds.
    FileKind refusedAs;
    // Where the new contents land when replaced ("" the path itself).
    const char *landsIn;
    // Left empty, a failure to make the entry fails the test; with a reason, the case is passed
    // over and the reason printed.
    const char *skip = "";
};

} // namespace

TEST(FileReplacement, ReplacesOnlyAPlainFileThroughItsLinksAndRefusesAnythingElseAtOnce)
{
    const auto plain = [](const QTemporaryDir &folder, const QString &) {
        return putBytes(folder.filePath(QStringLiteral("target")), oldBytes);
    };
    // The link text is relative, so it is resolved from the folder holding the link and leads to
    // the entry the other helpers make there.
    const auto linkTo = [](const char *target) {
        return [target](const QTemporaryDir &, const QString &path) {
            return QFile::link(QString::fromLatin1(target), path);
        };
    };
    // Runs the makers in order and stops at the first that fails. They are captured by copy
    // because the returned lambda is used after this call has ended.
    const auto both = [](auto first, auto second) {
        return [=](const QTemporaryDir &folder, const QString &path) {
            return first(folder, path) && second(folder, path);
        };
    };
    // Opening a FIFO for writing normally waits for a reader, so a replacement that opened it
    // before checking its kind could hang here.
    const auto fifo = [](const QTemporaryDir &folder, const QString &) {
        return ::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("target"))).constData(), 0644) == 0;
    };
    // A null device of the test's own, never the system's.
    const auto device = [](const QTemporaryDir &folder, const QString &) {
        return ::mknod(QFile::encodeName(folder.filePath(QStringLiteral("target"))).constData(),
                   S_IFCHR | 0666, makedev(1, 3))
            == 0;
    };
    const std::vector<Case> cases {
        { "a plain file", [](const QTemporaryDir &, const QString &path) { return putBytes(path, oldBytes); },
            FileKind::Nothing, "" },
        { "nothing", [](const QTemporaryDir &, const QString &) { return true; }, FileKind::Nothing, "" },
        { "a link to a plain file", both(plain, linkTo("target")), FileKind::Nothing, "target" },
        { "a chain of two links to a plain file",
            both(both(plain,
                     [](const QTemporaryDir &folder, const QString &) {
                         // Gives the chain club.glf to middle to target, so following just one
                         // link would replace middle and not the plain file.
                         return QFile::link(
                             QStringLiteral("target"), folder.filePath(QStringLiteral("middle")));
                     }),
                linkTo("middle")),
            FileKind::Nothing, "target" },
        { "a link to nothing yet", linkTo("target"), FileKind::Nothing, "target" },
        { "a FIFO",
            [](const QTemporaryDir &, const QString &path) {
                return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
            },
            FileKind::Fifo, "" },
        { "a link to a FIFO", both(fifo, linkTo("target")), FileKind::Fifo, "" },
        { "a link to a device node", both(device, linkTo("target")), FileKind::Device, "",
            "making a device node needs root" },
        { "a socket", [](const QTemporaryDir &, const QString &path) { return makeSocket(path); },
            FileKind::Socket, "" },
        { "a folder",
            [](const QTemporaryDir &, const QString &path) {
                return ::mkdir(QFile::encodeName(path).constData(), 0755) == 0;
            },
            FileKind::Folder, "" },
        { "a link to a folder",
            both(
                [](const QTemporaryDir &folder, const QString &) {
                    return ::mkdir(
                               QFile::encodeName(folder.filePath(QStringLiteral("target"))).constData(), 0755)
                        == 0;
                },
                linkTo("target")),
            FileKind::Folder, "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("club.glf"));
        if (!c.make(folder, path)) {
            ASSERT_NE(*c.skip, '\0') << "could not make " << c.what;
            std::printf("skipped %s: %s\n", c.what, c.skip);
            continue;
        }
        // Taken before the replacement, so a refusal can be checked against the type and
        // permissions of both entries. targetBefore is 0 in the cases that make no target.
        const mode_t before = lmodeOf(path);
        const QString target = folder.filePath(QStringLiteral("target"));
        const mode_t targetBefore = lmodeOf(target);
        const ReplacementOutcome outcome = replaceWithNewBytes(path);
        if (c.refusedAs != FileKind::Nothing) {
            EXPECT_FALSE(outcome);
            EXPECT_EQ(platform::foundKind(outcome.cause()), c.refusedAs);
            // Left in place as it was, link and all.
            EXPECT_EQ(lmodeOf(path), before);
            EXPECT_EQ(lmodeOf(target), targetBefore);
            // A refusal may leave only what the case made: the path itself, plus target if there
            // was one. A link to a FIFO gives 1 + 1 = 2, a lone folder 1. QDir::System is needed
            // because FIFOs, sockets and device nodes are not listed without it.
            EXPECT_EQ(QDir(folder.path())
                          .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                          .size(),
                1 + (targetBefore != 0))
                << "no temporary left";
            continue;
        }
        ASSERT_TRUE(outcome) << qPrintable(outcome.detail());
        // An empty landsIn means the path itself took the new bytes; otherwise they must be in the
        // file at the end of the links.
        const QString landed = *c.landsIn ? folder.filePath(QString::fromLatin1(c.landsIn)) : path;
        EXPECT_EQ(bytesOf(landed), newBytes);
        EXPECT_TRUE(S_ISREG(lmodeOf(landed)));
        // The links stay links.
        if (landed != path)
            EXPECT_TRUE(S_ISLNK(lmodeOf(path)));
    }
}

// A failed call's error number is kept as the cause a caller tells apart,
// and the number a cause stands for is one of that cause.
TEST(FileReplacement, ASystemErrorIsKeptAsTheCauseItStandsFor)
{
    using platform::ReplacementCause;
    const struct Case
    {
        int error;
        ReplacementCause cause;
    } cases[] = {
        { ENAMETOOLONG, ReplacementCause::NameTooLong },
        { ENOSPC, ReplacementCause::DiskFull },
        { EDQUOT, ReplacementCause::DiskFull },
        { EROFS, ReplacementCause::ReadOnlyDisk },
        { EIO, ReplacementCause::Disconnected },
        { ENOTCONN, ReplacementCause::Disconnected },
        { ESTALE, ReplacementCause::Disconnected },
        { ENODEV, ReplacementCause::Disconnected },
        { ENXIO, ReplacementCause::Disconnected },
        { EACCES, ReplacementCause::System },
        { EPERM, ReplacementCause::System },
        { 0, ReplacementCause::System },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(platform::systemCause(c.error), c.cause);
        // Several errors share one cause, so the number that comes back need not be the one that
        // went in. EIO becomes Disconnected, and whichever number that gives must lead to
        // Disconnected again.
        const int standsFor = platform::errorNumberOf(c.cause);
        // System covers errors without a cause of their own, so no single number can stand for it
        // and 0 is returned.
        EXPECT_EQ(standsFor != 0, c.cause != ReplacementCause::System);
        if (standsFor != 0)
            EXPECT_EQ(platform::systemCause(standsFor), c.cause);
        // A failed call says nothing about what stands at the path, so these causes must not be
        // taken for a refusal by kind.
        EXPECT_EQ(platform::foundKind(c.cause), FileKind::Nothing);
    }
    // These causes do not come from a system error, so they have no number to give.
    for (const ReplacementCause cause : { ReplacementCause::Done, ReplacementCause::Changed,
             ReplacementCause::Folder, ReplacementCause::Fifo })
        EXPECT_EQ(platform::errorNumberOf(cause), 0);
}

// Replacing the name itself: a link there becomes the new file, and the file
// it led to stays as it was.
TEST(FileReplacement, ReplacingTheNameTurnsALinkIntoTheNewFileAndLeavesItsTarget)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString other = folder.filePath(QStringLiteral("B.glf"));
    const QString path = folder.filePath(QStringLiteral("A.glf"));
    ASSERT_TRUE(putBytes(other, oldBytes));
    ASSERT_TRUE(QFile::link(QStringLiteral("B.glf"), path));
    const ReplacementOutcome outcome = replaceWithNewBytes(path, Links::ReplaceName);
    ASSERT_TRUE(outcome) << qPrintable(outcome.detail());
    // lmodeOf does not follow links, so a regular file here proves that the link itself is gone.
    EXPECT_TRUE(S_ISREG(lmodeOf(path)));
    EXPECT_EQ(bytesOf(path), newBytes);
    // The old bytes show that nothing was written through the link before it was replaced.
    EXPECT_EQ(bytesOf(other), oldBytes);
}

// A file nobody could read (mode 000) is replaced by one its user can read,
// with a new file's mode; any other mode, with the access list and the
// users' attributes, is kept.
TEST(FileReplacement, AnUnreadableFileGetsANewFilesModeAndOthersKeepModeAccessListAndAttributes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // umask() can be read only by setting it, so a passing value is set and the real one put back
    // on the next line.
    const mode_t mask = ::umask(022);
    ::umask(mask);

    const QString locked = folder.filePath(QStringLiteral("appLocalProps.cfg"));
    ASSERT_TRUE(putBytes(locked, oldBytes));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    ASSERT_TRUE(replaceWithNewBytes(locked));
    // 07777 drops the file type bits and keeps the permissions. With a mask of 022 the expected
    // mode is 0666 & ~022 = 0644.
    EXPECT_EQ(lmodeOf(locked) & 07777, 0666 & ~mask);
    EXPECT_EQ(bytesOf(locked), newBytes);

    const QString kept = folder.filePath(QStringLiteral("club.glf"));
    const QByteArray name = QFile::encodeName(kept);
    ASSERT_TRUE(putBytes(kept, oldBytes));
    // 0640 differs from the 0644 that a new file gets under the common mask 022, so a mode that
    // was not carried over would show.
    ASSERT_EQ(::chmod(name.constData(), 0640), 0);
    const QByteArray value = QByteArrayLiteral("committee copy");
    // Some file systems refuse user attributes. The skip comes after the unreadable file was
    // checked, so that half still counts there.
    if (::setxattr(name.constData(), "user.fairvale.test", value.constData(), std::size_t(value.size()), 0)
        != 0)
        GTEST_SKIP() << "this file system keeps no user attributes";
    ASSERT_TRUE(replaceWithNewBytes(kept));
    EXPECT_EQ(lmodeOf(kept) & 07777, 0640u);
    char got[64] = {};
    const ssize_t length = ::getxattr(name.constData(), "user.fairvale.test", got, sizeof got);
    // getxattr returns -1 when the attribute is gone; raising that to 0 makes an empty array,
    // which fails the comparison instead of passing a negative length. The stored value has no
    // closing zero, so its length is given.
    EXPECT_EQ(QByteArray(got, int(std::max<ssize_t>(length, 0))), value);
}
