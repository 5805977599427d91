#include "PatcherTestSupport.h"

#include "patcher/InstalledVersion.h"
#include "patcher/PatcherSequence.h"
#include "patcher/PatcherStreams.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <optional>

using patcher::Version;
using patchertest::fixture;
using patchertest::readFile;
using patchertest::writeFile;

namespace locktest {

// The lock file of a launcher that ended without removing it.
void leaveStaleLock(const QString &path)
{
    QByteArray lines;
    {
        QLockFile made(path);
        ASSERT_TRUE(made.tryLock(0));
        lines = readFile(path);
        made.unlock();
    }
    QProcess ended;
    ended.start(QStringLiteral(FV_PYTHON3), { QStringLiteral("-c"), QString() });
    ASSERT_TRUE(ended.waitForStarted(10000));
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished(10000));
    writeFile(path, QByteArray::number(pid) + lines.mid(lines.indexOf('\n')));
}

} // namespace locktest

TEST(LauncherLock, WhileAnotherLauncherHoldsTheInstallationNothingIsInstalled)
{
    enum class Holder { None, LiveLauncher, EndedLauncher };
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
        golf::ApplicationProperties offline;
        offline.setInternetConnected(false);
        ASSERT_TRUE(offline.save());

        const QString lockPath = install.path(QStringLiteral("Config/launcher.lock"));
        std::optional<QLockFile> held;
        if (c.holder == Holder::LiveLauncher) {
            held.emplace(lockPath);
            ASSERT_TRUE(held->tryLock(0));
        } else if (c.holder == Holder::EndedLauncher) {
            locktest::leaveStaleLock(lockPath);
        }

        patchertest::RecordingScreens screens;
        patcher::PatcherSequence sequence(screens);
        sequence.setLockWait(0);
        // The main program starts whoever holds the lock.
        EXPECT_EQ(sequence.run(), 3);
        EXPECT_EQ(*patcher::InstalledVersion::read(), c.installed);
        EXPECT_EQ(QDir(install.path(QStringLiteral("Updates")))
                      .entryList(QDir::Files)
                      .contains(QStringLiteral("index.idx")),
            c.updatesKept);
        EXPECT_TRUE(QFile::exists(install.path(QStringLiteral("standin-record.txt"))));
        // The run gives its lock back; another's stays.
        EXPECT_EQ(QFile::exists(lockPath), c.holder == Holder::LiveLauncher);
    }
}
