// The program's three MySQL connections (the web account, the course search
// and the course upload) against a stand-in server on loopback
// (tests/db/clear-text-server.py) that asks for the password in clear text:
// with no TLS offered, and with TLS under a certificate the configured CA
// signed for another host name. The password never reaches it.

#include "Society.h"

#include "golf/online/WebAccountDatabase.h"
#include "golf/shell/ApplicationProperties.h"
#include "golf/shell/ApplicationPropertiesLocal.h"
#include "golf/shell/CourseDatabase.h"
#include "golf/shell/CourseSearchCondition.h"
#include "golf/shell/CourseUpload.h"
#include "golf/shell/GolfFile.h"
#include "platform/InstallationSettings.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mysql.h>

#include <dlfcn.h>

#include <functional>

namespace standinservertest {

const QString serverDir = QStringLiteral(FV_MARIADB_DIR);
const QString secret = QStringLiteral("stand-in-secret-5150");

// The stand-in, started on a free port with its log in `dir`.
class StandIn
{
public:
    // The server prints its port as its first line of output. If it does not start, stays silent
    // for 10 seconds or prints no number, port stays 0, which the test asserts against before
    // connecting.
    StandIn(const QTemporaryDir &dir, bool tls)
        : logPath(dir.filePath(QStringLiteral("stand-in.log")))
    {
        QStringList arguments { QStringLiteral(FV_STAND_IN_SERVER), logPath };
        if (tls)
            arguments << serverDir + QStringLiteral("/tls/elsewhere-cert.pem")
                      << serverDir + QStringLiteral("/tls/elsewhere-key.pem");
        server.start(QStringLiteral("python3"), arguments);
        if (server.waitForStarted() && server.waitForReadyRead(10000))
            port = server.readLine().trimmed().toInt();
    }
    ~StandIn()
    {
        server.kill();
        server.waitForFinished();
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(port); }
    QString log() const
    {
        QFile file(logPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    // Whether the log holds the password, as text or as the bytes sent.
    bool sawSecret() const
    {
        // The hex form has two lowercase digits per byte, so a password starting with "st" is
        // looked for as 7374.
        const QString text = log();
        return text.contains(secret) || text.contains(QString::fromLatin1(secret.toUtf8().toHex()));
    }
    int port = 0;

private:
    QString logPath;
    QProcess server;
};

// The three values are put in by one multi-argument arg() call, so a percent sign in one of them
// is not taken for a placeholder; %3 fills the CA of both sections.
platform::InstallationSettings settingsFor(const QTemporaryDir &dir, const QString &host, const QString &ca)
{
    const QString path = dir.filePath(QStringLiteral("installation.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("[CourseDatabase]\nhost=%1\ndatabase=fairvale\nuser=fairvale\npassword=%2\n"
                              "tlsCa=%3\n[WebAccount]\ntlsCa=%3\n[Timeouts]\nconnect=5\nread=5\nwrite=5\n")
                   .arg(host, secret, ca)
                   .toUtf8());
    // Closing flushes the buffered text, which load() might otherwise not find in the file.
    file.close();
    return platform::InstallationSettings::load(path);
}

// The client library's own connect, given only the CA: what the driver
// does without the program's options.
bool libraryAlone(const QString &host, int port, const QString &ca)
{
    using Connect = MYSQL *(*)(MYSQL *, const char *, const char *, const char *, const char *, unsigned int,
        const char *, unsigned long);
    // RTLD_NEXT takes the next definition after this module's, so a mysql_real_connect defined in
    // the test program itself is passed over. A null result returns false like a refused login,
    // and the caller's check on the log then tells the two apart.
    const auto next = reinterpret_cast<Connect>(dlsym(RTLD_NEXT, "mysql_real_connect"));
    if (!next)
        return false;
    MYSQL *mysql = mysql_init(nullptr);
    const unsigned int timeout = 5;
    mysql_optionsv(mysql, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    mysql_optionsv(mysql, MYSQL_OPT_READ_TIMEOUT, &timeout);
    const QByteArray caPath = ca.toUtf8();
    if (!ca.isEmpty())
        mysql_optionsv(mysql, MYSQL_OPT_SSL_CA, caPath.constData());
    const QByteArray password = secret.toUtf8();
    const bool connected = next(mysql, host.toUtf8().constData(), "fairvale", password.constData(),
                               "fairvale", static_cast<unsigned int>(port), nullptr, 0)
        != nullptr;
    mysql_close(mysql);
    return connected;
}

} // namespace standinservertest

using namespace standinservertest;

TEST(StandInServer, NoConnectionGivesThePasswordToAServerThatWantsItInClearText)
{
    const QString ca = serverDir + QStringLiteral("/tls/ca.pem");
    ASSERT_TRUE(QFile::exists(ca)) << "no test server in " << qPrintable(serverDir);
    // Properties for the upload. Its lambda below checks that something is pending under them, so
    // that a refusal cannot come from having nothing to offer.
    const auto local = [] {
        auto shared = std::make_shared<golf::ApplicationProperties>();
        shared->setInternetConnected(true);
        golf::ApplicationPropertiesLocal properties(shared);
        properties.setUseDownloadDatabase(golf::ApplicationPropertiesLocal::USEDATABASE);
        return properties;
    }();
    const std::unique_ptr<golf::GolfFile> society = shelltest::smallSociety(QStringLiteral("Untitled1"));

    // Each function returns true only if its connection got through, which must not happen. The
    // host argument serves the web account alone; the other two take theirs from the settings.
    const struct
    {
        const char *what;
        std::function<bool(const platform::InstallationSettings &, const QString &)> connect;
    } connections[] = {
        { "the web account",
            [](const platform::InstallationSettings &settings, const QString &host) {
                golf::WebAccountDatabase web(settings, host, QStringLiteral("fairvale"), secret);
                return bool(web.open());
            } },
        { "the course search",
            [](const platform::InstallationSettings &settings, const QString &) {
                golf::CourseDatabase database(settings);
                return database.open()
                    && database.search(golf::CourseSearchCondition(QStringLiteral("Old"), QString()));
            } },
        { "the course upload",
            [&](const platform::InstallationSettings &settings, const QString &) {
                golf::CourseUpload upload = golf::CourseUpload::pending(*society, local);
                EXPECT_FALSE(upload.isEmpty());
                upload.offer(settings);
                return upload.offeredCount() > 0;
            } },
    };
    const struct
    {
        const char *what;
        bool tls;
        QString ca;
    } servers[] = {
        { "no TLS, no CA", false, QString() },
        { "no TLS, the CA configured", false, ca },
        { "TLS for another host name, the CA configured", true, ca },
    };
    for (const auto &server : servers) {
        {
            // The stand-in does get the password from the library left alone.
            QTemporaryDir dir;
            const StandIn standIn(dir, server.tls);
            ASSERT_NE(standIn.port, 0) << server.what;
            EXPECT_FALSE(libraryAlone(QStringLiteral("127.0.0.1"), standIn.port, server.ca)) << server.what;
            EXPECT_TRUE(standIn.sawSecret()) << server.what << ": " << qPrintable(standIn.log());
        }
        for (const auto &connection : connections) {
            QTemporaryDir dir;
            const StandIn standIn(dir, server.tls);
            ASSERT_NE(standIn.port, 0) << server.what;
            const auto settings = settingsFor(dir, standIn.host(), server.ca);
            EXPECT_FALSE(connection.connect(settings, standIn.host()))
                << connection.what << ", " << server.what;
            const QString log = standIn.log();
            EXPECT_TRUE(log.startsWith(QStringLiteral("connected")))
                << connection.what << ", " << server.what;
            EXPECT_FALSE(standIn.sawSecret())
                << connection.what << ", " << server.what << ": " << qPrintable(log);
            EXPECT_FALSE(log.contains(QStringLiteral("switched"))) << connection.what << ", " << server.what;
        }
    }
}
