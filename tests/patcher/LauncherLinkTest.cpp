#include "PatcherTestSupport.h"

#include "golf/shell/ApplicationProperties.h"
#include "patcher/PatcherStreams.h"
#include "patcher/Version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST(LauncherLinks, NoFileOrFolderOfTheLaunchersOwnIsWrittenThroughALink)
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    const SigningKey key;
    const struct Case
    {
        // Made a link to an outside file, or to a copy outside of the folder.
        const char *link;
        bool folder;
        // Made a link to an outside file as well.
        const char *alsoLinked;
    } cases[] = {
        { "Config/version.vs", false, nullptr },
        { "Config/version.vrs", false, nullptr },
        { "Config/appProps.cfg", false, nullptr },
        { "Config/install.journal", false, nullptr },
        { "Config/launcher.lock", false, nullptr },
        { "Logs/errorlog.txt", false, nullptr },
        { "Logs/errorlog2.txt", false, "Config/version.vrs" },
        { "Logs/errorlog3.txt", false, nullptr },
        { "Config", true, nullptr },
        { "Logs", true, "Config/version.vrs" },
        { "Updates", true, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.link);
        const Installation install(key);
        launcherlinktest::prepare(install, closedPort);
        const QTemporaryDir outside;
        const QString link = install.path(QString::fromLatin1(c.link));
        const QString target = outside.filePath(QStringLiteral("target"));
        if (c.folder) {
            ASSERT_TRUE(QDir().rename(link, target));
        } else {
            QFile::remove(link);
            writeFile(target, "outside the installation");
        }
        ASSERT_TRUE(QFile::link(target, link));
        if (c.alsoLinked) {
            const QString also = install.path(QString::fromLatin1(c.alsoLinked));
            QFile::remove(also);
            writeFile(outside.filePath(QStringLiteral("also")), "outside as well");
            ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("also")), also));
        }
        const QStringList before = patchertest::listing(outside.path());

        QProcess launcher;
        launcher.start(install.path(QStringLiteral("fairvale-launcher")), {});
        ASSERT_TRUE(launcher.waitForFinished(60000));

        EXPECT_EQ(launcher.exitCode(), 3) << launcher.readAllStandardError().toStdString();
        EXPECT_TRUE(QFile::exists(install.path(QStringLiteral("standin-record.txt"))));
        EXPECT_EQ(patchertest::listing(outside.path()), before);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        // The refusal is logged wherever the failure log is the installation's own.
        const QByteArray linked = c.link;
        if (linked != "Logs/errorlog2.txt" && linked != "Logs") {
            const QByteArray failureLog = readFile(install.path(QStringLiteral("Logs/errorlog2.txt")));
            EXPECT_TRUE(failureLog.contains(linked + " is a link")) << failureLog.toStdString();
        }
    }
}
