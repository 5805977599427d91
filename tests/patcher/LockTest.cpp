#include "PatcherTestSupport.h"

#include "patcher/InstalledVersion.h"
#include "patcher/PatcherSequence.h"
#include "patcher/PatcherStreams.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <optional>
#include <unistd.h>

using patcher::Version;
using patchertest::fixture;
using patchertest::readFile;
using patchertest::writeFile;

namespace locktest {

// The lock file of a launcher that ended without removing it.
void leaveStaleLock(const QString &path)
{
    // A real lock supplies the lines after the process id, among them the host name, because
    // QLockFile judges a process id only for its own host. They are read before unlock(), which
    // removes the file.
    QByteArray lines;
    {
        QLockFile made(path);
        ASSERT_TRUE(made.tryLock(0));
        lines = readFile(path);
        made.unlock();
    }
    // A process that really ran and ended gives an id that is no longer in use. The id is taken
    // between start and finish, since processId() is 0 once the process has ended.
    QProcess ended;
    ended.start(QStringLiteral(FV_PYTHON3), { QStringLiteral("-c"), QString() });
    ASSERT_TRUE(ended.waitForStarted(10000));
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished(10000));
    // The slice starts at the first newline and keeps it, so a file beginning "812\nname" becomes
    // "977\nname" when the ended process had the id 977.
    writeFile(path, QByteArray::number(pid) + lines.mid(lines.indexOf('\n')));
}

// The environment for a launcher run as another user, who may not read
// the checkout: the leak check's suppressions, named by LSAN_OPTIONS, as a
// copy in the folder `readable` it may read.
QProcessEnvironment readableEnvironment(const QString &readable)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QStringList options = environment.value(QStringLiteral("LSAN_OPTIONS")).split(QLatin1Char(':'));
    // Other options pass through unchanged: "suppressions=/src/a.supp:verbosity=1" becomes
    // "suppressions=<readable>/lsan.supp:verbosity=1".
    for (QString &option : options) {
        if (!option.startsWith(QLatin1String("suppressions=")))
            continue;
        const QString copy = QDir(readable).filePath(QStringLiteral("lsan.supp"));
        EXPECT_TRUE(QFile::copy(option.mid(option.indexOf(QLatin1Char('=')) + 1), copy))
            << option.toStdString();
        option = QStringLiteral("suppressions=") + copy;
    }
    // An unset variable splits into one empty option, which matches nothing above. The test here
    // keeps it unset instead of adding an empty one.
    if (environment.contains(QStringLiteral("LSAN_OPTIONS")))
        environment.insert(QStringLiteral("LSAN_OPTIONS"), options.join(QLatin1Char(':')));
    return environment;
}

} // namespace locktest

// The wait for another launcher is not a silent one: the progress window
// says who holds the installation and how long this launcher still waits.
TEST(LauncherLock, TheWaitForAnotherLauncherShowsOnTheProgressWindow)
{
    const patchertest::SigningKey key;
    const patchertest::Installation install(key);
    install.writeSettings("pauseSeconds=0\n");
    ASSERT_TRUE(QFile::copy(QStringLiteral(FV_STANDIN), install.path(QStringLiteral("fairvale"))));
    // Held by a second QLockFile in this same process. Its process is alive, so the lock does not
    // count as stale, and it stays held until the test ends, so the wait has to run out.
    QLockFile held(install.path(QStringLiteral("Config/launcher.lock")));
    ASSERT_TRUE(held.tryLock(0));

    patchertest::RecordingScreens screens;
    patcher::PatcherSequence sequence(screens);
    // The wait is given in milliseconds and shown in seconds rounded up: 1200 shows as 2, then 1
    // once a second or less is left. No text for 0 follows.
    sequence.setLockWait(1200);
    EXPECT_EQ(sequence.run(), 3);

    EXPECT_EQ(screens.statuses,
        (std::vector<QString> {
            patcher::PatcherSequence::lockWaitText(2), patcher::PatcherSequence::lockWaitText(1) }));
    // One show and one hide for two status texts: the window stays up through the wait and does
    // not open again for the second text.
    EXPECT_EQ(screens.events, (std::vector<QString> { QStringLiteral("show"), QStringLiteral("hide") }));
    EXPECT_EQ(patcher::PatcherSequence::lockWaitText(60),
        QStringLiteral("Another launcher is updating this installation: this one waits 60 s more for it"));
}

TEST(LauncherLock, WhileAnotherLauncherHoldsTheInstallationNothingIsInstalled)
{
    enum class Holder { None, LiveLauncher, EndedLauncher };
    // The version and the Updates folder as expected after the run. The start is 1.0.5, and the
    // two packages lead over 1.0.6 to 1.0.7 if the run gets the lock; otherwise the version stays
    // and index.idx remains for a later start.
    const struct Case
    {
        Holder holder;
        Version installed;
        bool updatesKept;
    } cases[] = {
        { Holder::None, { 1, 0, 7 }, false },
        { Holder::LiveLauncher, { 1, 0, 5 }, true },
        { Holder::EndedLauncher, { 1, 0, 7 }, false },
    };
    const patchertest::SigningKey key;
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.holder));
        const patchertest::Installation install(key);
        install.writeSettings("pauseSeconds=0\n");
        writeFile(install.path(QStringLiteral("Config/version.vs")),
            patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FV_STANDIN), install.path(QStringLiteral("fairvale"))));
        install.putSigned(QStringLiteral("index.idx"), fixture(QStringLiteral("index.idx")));
        install.putSigned(QStringLiteral("1-0-5-1-0-6.upd"), fixture(QStringLiteral("1-0-5-1-0-6.upd")));
        install.putSigned(QStringLiteral("1-0-6-1-0-7.upd"), fixture(QStringLiteral("1-0-6-1-0-7.upd")));
        // With the connection marked as off, the run works from the packages already placed in
        // Updates. The setting has to be saved before the sequence starts.
        golf::ApplicationProperties offline;
        offline.setInternetConnected(false);
        ASSERT_TRUE(offline.save());

        const QString lockPath = install.path(QStringLiteral("Config/launcher.lock"));
        // What a launcher ended while it removed a stale lock leaves.
        writeFile(lockPath + QStringLiteral(".rmlock"), QByteArray());
        // A QLockFile can be neither copied nor moved, so it is built in place when needed.
        // Declared outside the branch, it holds the lock through the run and the checks below, and
        // it is released before the installation goes out of scope.
        std::optional<QLockFile> held;
        if (c.holder == Holder::LiveLauncher) {
            held.emplace(lockPath);
            ASSERT_TRUE(held->tryLock(0));
        } else if (c.holder == Holder::EndedLauncher) {
            locktest::leaveStaleLock(lockPath);
        }

        patchertest::RecordingScreens screens;
        patcher::PatcherSequence sequence(screens);
        // No wait at all: the live launcher's lock is given up on at once, and the ended
        // launcher's must be recognised as stale by its process, not by waiting.
        sequence.setLockWait(0);
        // The main program starts whoever holds the lock.
        EXPECT_EQ(sequence.run(), 3);
        EXPECT_EQ(*patcher::InstalledVersion::read(), c.installed);
        EXPECT_EQ(QDir(install.path(QStringLiteral("Updates")))
                      .entryList(QDir::Files)
                      .contains(QStringLiteral("index.idx")),
            c.updatesKept);
        EXPECT_TRUE(QFile::exists(install.path(QStringLiteral("standin-record.txt"))));
        // The run gives its lock back, another's stays; the removal lock
        // no one holds goes.
        EXPECT_EQ(QFile::exists(lockPath), c.holder == Holder::LiveLauncher);
        EXPECT_FALSE(QFile::exists(lockPath + QStringLiteral(".rmlock")));
    }
}

TEST(LauncherLock, AnInstallationTheLauncherCannotWriteStartsTheProgramWithoutUpdates)
{
    // Changing the user id and mounting both need root's rights.
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user and a read-only mount need the tests to run as root";
    const patchertest::SigningKey key;
    // Two ways to take away writing. File modes do not stop root, so a launcher that still runs as
    // root needs a read-only mount, while another user is stopped by the modes alone.
    enum class Way { OtherUser, ReadOnlyMount };
    const struct Case
    {
        Way way;
        // What an update ended half-way by a start that could write left.
        bool unfinished;
    } cases[] = {
        { Way::OtherUser, false },
        { Way::OtherUser, true },
        { Way::ReadOnlyMount, true },
    };
    for (const Case &c : cases) {
        const Way way = c.way;
        SCOPED_TRACE(testing::Message() << int(way) << (c.unfinished ? " unfinished" : ""));
        const patchertest::Installation install(key);
        install.writeSettings("pauseSeconds=0\n");
        writeFile(install.path(QStringLiteral("Config/version.vs")),
            patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(FV_LAUNCHER), install.path(QStringLiteral("fairvale-launcher"))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FV_STANDIN), install.path(QStringLiteral("fairvale"))));
        install.putSigned(QStringLiteral("index.idx"), fixture(QStringLiteral("index.idx")));
        install.putSigned(QStringLiteral("1-0-5-1-0-6.upd"), fixture(QStringLiteral("1-0-5-1-0-6.upd")));
        golf::ApplicationProperties offline;
        offline.setInternetConnected(false);
        ASSERT_TRUE(offline.save());
        // An update stopped while it replaced Default/AppIcon.gif: the journal still says moving,
        // and the old icon lies beside its place under a name that carries the journal's tag k3.
        if (c.unfinished) {
            writeFile(install.path(QStringLiteral("Config/install.journal")),
                "fairvale install journal 1\nstate moving\nversion 1 0 6\ntag k3\n"
                "file Default/AppIcon.gif replacing\nend\n");
            writeFile(install.path(QStringLiteral("Default/.fvk30o")), "the icon kept aside");
        }
        const QString root = install.path(QString());
        // Made before the chmod and the listing, so that the copied suppressions file becomes
        // readable too and counts as part of the tree beforehand.
        const QProcessEnvironment environment = locktest::readableEnvironment(root);
        // Everything readable by all, owned by root.
        QProcess open;
        // The capital X adds the execute right to folders and to files that already have it, so
        // others can enter the tree and run the launcher. No write right is added.
        open.start(QStringLiteral("chmod"), { QStringLiteral("-R"), QStringLiteral("a+rX"), root });
        ASSERT_TRUE(open.waitForFinished(10000));
        ASSERT_EQ(open.exitCode(), 0);
        const QStringList before = patchertest::listing(root);

        QProcess launcher;
        launcher.setProcessEnvironment(environment);
        const QString program = install.path(QStringLiteral("fairvale-launcher"));
        if (way == Way::OtherUser) {
            // The supplementary groups are cleared too, or the process would keep the group rights
            // of root.
            launcher.start(QStringLiteral("setpriv"),
                { QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                    QStringLiteral("--clear-groups"), program });
        } else {
            // Tries the mount alone first, so that a machine which forbids it skips the test
            // instead of failing it. The mount belongs to the namespace made by unshare and
            // disappears with the probe.
            QProcess probe;
            probe.start(QStringLiteral("unshare"),
                { QStringLiteral("-m"), QStringLiteral("mount"), QStringLiteral("--bind"),
                    QStringLiteral("-o"), QStringLiteral("ro"), root, root });
            if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit
                || probe.exitCode() != 0)
                GTEST_SKIP() << "this machine makes no read-only bind mount: "
                             << probe.readAllStandardError().toStdString();
            // The shell gets root as $0 and the launcher as $1. The && keeps the launcher from
            // running on a writable tree if the mount fails, and exec puts it in the shell's
            // place, so the exit code read below is its own.
            launcher.start(QStringLiteral("unshare"),
                { QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                    QStringLiteral("mount --bind -o ro \"$0\" \"$0\" && exec \"$1\""), root, program });
        }
        if (!launcher.waitForStarted(10000))
            GTEST_SKIP() << "cannot start the launcher another way: " << launcher.errorString().toStdString();
        ASSERT_TRUE(launcher.waitForFinished(60000));
        const QString console = QString::fromLocal8Bit(launcher.readAllStandardError());

        // The main program ran, nothing was installed or written, and the
        // console says why there were no updates.
        EXPECT_EQ(launcher.exitCode(), 3) << console.toStdString();
        EXPECT_TRUE(launcher.readAllStandardOutput().contains("ExitValue: 3"));
        EXPECT_TRUE(console.contains(QStringLiteral("The installation cannot be written")))
            << console.toStdString();
        // A lock file that cannot be created must not be mistaken for one that another launcher
        // holds.
        EXPECT_FALSE(console.contains(QStringLiteral("Another launcher"))) << console.toStdString();
        // A tree an update was ended in is named as such.
        EXPECT_EQ(console.contains(QStringLiteral("The installation is unfinished")), c.unfinished)
            << console.toStdString();
        EXPECT_EQ(console.contains(QStringLiteral(
                      "A start by a user who may write the installation will undo the half-installed "
                      "package and install it again at the next start connected to the "
                      "internet.")),
            c.unfinished)
            << console.toStdString();
        // Holds for the unfinished cases as well: the journal and the icon kept aside must still
        // be there for a later start that can write.
        EXPECT_EQ(patchertest::listing(root), before);
    }
}
