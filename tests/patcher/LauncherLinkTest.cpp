#include "PatcherTestSupport.h"

#include "golf/shell/ApplicationProperties.h"
#include "patcher/LauncherFiles.h"
#include "patcher/PatcherStreams.h"
#include "patcher/Version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using patchertest::fixture;
using patchertest::Installation;
using patchertest::readFile;
using patchertest::SigningKey;
using patchertest::writeFile;

namespace launcherlinktest {

// A run that writes every file of the launcher's own: a local chain whose
// first package installs (the journal and both version files) and whose
// second is damaged (errorlog3.txt), a server that cannot be reached (the
// settings saved) and the main program (errorlog.txt).
void prepare(const Installation &install, quint16 closedPort)
{
    writeFile(install.path(QStringLiteral("Config/version.vs")),
        patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FV_LAUNCHER), install.path(QStringLiteral("fairvale-launcher"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FV_STANDIN), install.path(QStringLiteral("fairvale"))));
    install.writeSettings("pauseSeconds=0\nhost=127.0.0.1:" + QByteArray::number(closedPort)
        + "\n[Timeouts]\nconnect=1\nread=1\n");
    install.putSigned(QStringLiteral("index.idx"), fixture(QStringLiteral("index.idx")));
    install.putSigned(QStringLiteral("1-0-5-1-0-6.upd"), fixture(QStringLiteral("1-0-5-1-0-6.upd")));
    QByteArray damaged = fixture(QStringLiteral("1-0-6-1-0-7.upd"));
    damaged.chop(3);
    install.putSigned(QStringLiteral("1-0-6-1-0-7.upd"), damaged);
}

} // namespace launcherlinktest

TEST(LauncherLinks, NoFileOrFolderOfTheLaunchersOwnIsWrittenThroughALinkOrOpenedAsAPipe)
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    const SigningKey key;
    enum class Planted { FileLink, FolderLink, Pipe, Folder };
    // What is left at the name after the run, and which log names it.
    enum class After { Kept, Removed };
    static constexpr const char *failureLog = "Logs/errorlog2.txt";
    const struct Case
    {
        // Made a link to a copy outside of the file (or to an outside file
        // where there is none), a link to a copy outside of the folder, a
        // named pipe no one writes, or an empty folder.
        const char *name;
        Planted planted;
        // Made a link to an outside file as well.
        const char *alsoLinked;
        After after = After::Kept;
        // The log that names the refusal; none when nothing is refused.
        const char *log = failureLog;
    } cases[] = {
        { "Config/version.vs", Planted::FileLink, nullptr },
        { "Config/version.vrs", Planted::FileLink, nullptr },
        { "Config/appProps.cfg", Planted::FileLink, nullptr },
        { "Config/install.journal", Planted::FileLink, nullptr },
        { "Config/launcher.lock", Planted::FileLink, nullptr },
        // The signing key and the update host are never taken from outside.
        { "Config/installation.ini", Planted::FileLink, nullptr },
        { "Logs/errorlog.txt", Planted::FileLink, nullptr },
        { "Logs/errorlog2.txt", Planted::FileLink, "Config/version.vrs", After::Kept, nullptr },
        { "Logs/errorlog3.txt", Planted::FileLink, nullptr },
        // A validly signed package, and its signature, from outside.
        { "Updates/1-0-5-1-0-6.upd", Planted::FileLink, nullptr, After::Kept, failureLog },
        { "Updates/1-0-5-1-0-6.upd.sig", Planted::FileLink, nullptr, After::Kept, failureLog },
        { "Config", Planted::FolderLink, nullptr },
        { "Logs", Planted::FolderLink, "Config/version.vrs", After::Kept, nullptr },
        { "Updates", Planted::FolderLink, nullptr },
        { "Config/version.vs", Planted::Pipe, nullptr },
        { "Config/version.vrs", Planted::Pipe, nullptr },
        { "Config/install.journal", Planted::Pipe, nullptr },
        { "Logs/errorlog.txt", Planted::Pipe, nullptr },
        // Without its settings the launcher has no key and pauses its 10 s.
        { "Config/installation.ini", Planted::Pipe, nullptr },
        { "Default/PanelBackground.gif", Planted::Pipe, nullptr },
        { "Default/QuilloBannerSmall.jpg", Planted::Pipe, nullptr },
        { "Default/AppIcon.gif", Planted::Pipe, nullptr },
        { "Config/launcher.lock", Planted::Folder, nullptr },
        // A download left in the way of every later one is cleared: the
        // link itself (never what it names), the pipe, the empty folder.
        { "Config/.fvdownload", Planted::FileLink, nullptr, After::Removed, nullptr },
        { "Config/.fvdownload", Planted::Pipe, nullptr, After::Removed, nullptr },
        { "Config/.fvdownload", Planted::Folder, nullptr, After::Removed, nullptr },
        { "Logs/.errorlog3.txt.fvnew", Planted::FileLink, nullptr, After::Removed, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " planted as " << int(c.planted));
        const Installation install(key);
        launcherlinktest::prepare(install, closedPort);
        const QTemporaryDir outside;
        const QString planted = install.path(QString::fromLatin1(c.name));
        const QString target = outside.filePath(QStringLiteral("target"));
        if (c.planted == Planted::FolderLink) {
            ASSERT_TRUE(QDir().rename(planted, target));
            ASSERT_TRUE(QFile::link(target, planted));
        } else if (c.planted == Planted::FileLink) {
            if (!QFile::rename(planted, target))
                writeFile(target, "outside the installation");
            ASSERT_TRUE(QFile::link(target, planted));
        } else if (c.planted == Planted::Pipe) {
            QFile::remove(planted);
            ASSERT_EQ(::mkfifo(QFile::encodeName(planted).constData(), 0666), 0);
        } else {
            QFile::remove(planted);
            ASSERT_TRUE(QDir().mkdir(planted));
        }
        if (c.alsoLinked) {
            const QString also = install.path(QString::fromLatin1(c.alsoLinked));
            QFile::remove(also);
            writeFile(outside.filePath(QStringLiteral("also")), "outside as well");
            ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("also")), also));
        }
        const QStringList before = patchertest::listing(outside.path());

        QProcess launcher;
        launcher.start(install.path(QStringLiteral("fairvale-launcher")), {});
        // A launcher blocked on a pipe is ended rather than left behind.
        const bool ended = launcher.waitForFinished(60000);
        if (!ended) {
            launcher.kill();
            launcher.waitForFinished(10000);
        }
        ASSERT_TRUE(ended);

        const QByteArray console = launcher.readAllStandardError();
        EXPECT_EQ(launcher.exitCode(), 3) << console.toStdString();
        EXPECT_TRUE(QFile::exists(install.path(QStringLiteral("standin-record.txt"))));
        EXPECT_EQ(patchertest::listing(outside.path()), before);
        struct stat status;
        if (c.after == After::Removed) {
            EXPECT_NE(::lstat(QFile::encodeName(planted).constData(), &status), 0);
        } else {
            ASSERT_EQ(::lstat(QFile::encodeName(planted).constData(), &status), 0);
            const bool kept = c.planted == Planted::Pipe ? S_ISFIFO(status.st_mode)
                : c.planted == Planted::Folder           ? S_ISDIR(status.st_mode)
                                                         : S_ISLNK(status.st_mode);
            EXPECT_TRUE(kept);
        }
        // A folder at the lock is no other launcher's lock, and not waited on.
        EXPECT_FALSE(console.contains("Another launcher")) << console.toStdString();
        // The refusal is logged wherever the log is the installation's own.
        if (c.log) {
            const QByteArray log = readFile(install.path(QString::fromLatin1(c.log)));
            EXPECT_TRUE(log.contains(QByteArray(c.name)
                + (c.planted == Planted::Pipe || c.planted == Planted::Folder ? " is no plain file"
                                                                              : " is a link")))
                << log.toStdString() << console.toStdString();
        }
    }
}

// A read of a launcher file says why it gave no bytes, and a file opened for
// writing is one standing at the name itself.
TEST(LauncherLinks, AReadOrAnOpenForWritingSaysWhyNot)
{
    const SigningKey key;
    const Installation install(key, Installation::Folders::Empty);
    writeFile(install.path(QStringLiteral("Config/plain.txt")), "0123456789");
    ASSERT_TRUE(QFile::link(
        install.path(QStringLiteral("Config/plain.txt")), install.path(QStringLiteral("Config/linked.txt"))));
    ASSERT_TRUE(QDir().mkpath(install.path(QStringLiteral("Config/folder.txt"))));
    using patcher::LauncherFileCause;
    const struct Case
    {
        const char *relative;
        qint64 maxBytes;
        LauncherFileCause cause;
    } cases[] = {
        { "Config/plain.txt", 10, LauncherFileCause::Done },
        { "Config/missing.txt", 10, LauncherFileCause::Missing },
        { "Config/linked.txt", 10, LauncherFileCause::Refused },
        { "Config/folder.txt", 10, LauncherFileCause::Refused },
        { "Config/plain.txt", 9, LauncherFileCause::TooLarge },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.relative);
        const auto bytes = patcher::LauncherFiles::read(QString::fromLatin1(c.relative), c.maxBytes);
        EXPECT_EQ(bytes.cause(), c.cause) << bytes.detail().toStdString();
        if (bytes)
            EXPECT_EQ(*bytes, "0123456789");
        else
            EXPECT_TRUE(bytes.detail().contains(QString::fromLatin1(c.relative).section(u'/', 1)))
                << bytes.detail().toStdString();
    }

    const auto linked = patcher::LauncherFiles::openTruncated(QStringLiteral("Config/linked.txt"));
    EXPECT_EQ(linked.cause(), LauncherFileCause::Refused);
    EXPECT_EQ(readFile(install.path(QStringLiteral("Config/plain.txt"))), "0123456789");
    const auto opened = patcher::LauncherFiles::openTruncated(QStringLiteral("Config/plain.txt"));
    ASSERT_TRUE(opened) << opened.detail().toStdString();
    ::close(*opened);
    EXPECT_EQ(readFile(install.path(QStringLiteral("Config/plain.txt"))), "");
}
