// Encrypted connections to the servers the test run starts
// (tests/db/mariadb-fixture.sh): one with TLS and a certificate of its own
// CA, one without TLS.

#include "golf/shell/MySqlOpener.h"
#include "TestServer.h"
#include "golf/shell/CourseDatabase.h"
#include "platform/InstallationSettings.h"

#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <map>

using golf::CourseDatabase;
using golf::MySqlAccount;
using golf::MySqlOpener;
using shelltest::serverFile;

namespace mysqlopenertest {

// The settings of one of the fixture's files with some keys changed,
// written to a file in `dir`.
platform::InstallationSettings settingsWith(
    const QTemporaryDir &dir, const QString &iniName, const std::map<QString, QString> &changes)
{
    const QSettings from(serverFile(iniName), QSettings::IniFormat);
    const QString path = dir.filePath(QStringLiteral("installation.ini"));
    {
        QSettings to(path, QSettings::IniFormat);
        to.clear();
        for (const QString &key : from.allKeys())
            to.setValue(key, from.value(key));
        for (const auto &[key, value] : changes)
            to.setValue(key, value);
        to.sync();
    }
    return platform::InstallationSettings::load(path);
}

} // namespace mysqlopenertest

using namespace mysqlopenertest;

TEST(MySqlOpener, WithTheCaTheCourseDatabaseSessionIsEncryptedAndServes)
{
    // tls.ini names its CA relative to its own folder.
    const auto settings = platform::InstallationSettings::load(serverFile(QStringLiteral("tls.ini")));
    ASSERT_EQ(settings.courseDatabaseTlsCa(), serverFile(QStringLiteral("tls/ca.pem")));
    CourseDatabase database(settings);
    const golf::CourseExchangeOutcome opened = database.open();
    ASSERT_TRUE(opened) << qPrintable(opened.detail());
    EXPECT_FALSE(MySqlOpener::sessionCipher(database.database()).isEmpty());
    QSqlQuery query(database.database());
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM COURSE")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 0);
}

TEST(MySqlOpener, WithoutTheCaTheAccountThatMustEncryptIsRefused)
{
    // The account is made to require TLS: without a CA the driver does not
    // offer it, so this shows that the CA is what turns it on.
    QTemporaryDir dir;
    const auto settings = settingsWith(
        dir, QStringLiteral("tls.ini"), { { QStringLiteral("CourseDatabase/tlsCa"), QString() } });
    EXPECT_TRUE(settings.courseDatabaseTlsCa().isEmpty());
    CourseDatabase database(settings);
    EXPECT_FALSE(database.open());
}

TEST(MySqlOpener, AServerWithoutTlsOrACertificateOfAnotherCaIsAConnectionFailure)
{
    const QString rightCa = serverFile(QStringLiteral("tls/ca.pem"));
    const QString wrongCa = serverFile(QStringLiteral("tls/wrong-ca.pem"));
    struct Case
    {
        const char *what;
        QString ini;
        QString ca;
        const char *reason;
    };
    const Case cases[] = {
        // Refused before the login: TLS is required with a CA.
        { "the server without TLS", QStringLiteral("installation.ini"), rightCa, "" },
        { "another CA", QStringLiteral("tls.ini"), wrongCa, "" },
        { "a CA file that is not there", QStringLiteral("tls.ini"),
            serverFile(QStringLiteral("tls/none.pem")), "cannot be read" },
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const auto settings = settingsWith(dir, c.ini, { { QStringLiteral("CourseDatabase/tlsCa"), c.ca } });
        ASSERT_EQ(settings.courseDatabaseTlsCa(), c.ca) << c.what;
        CourseDatabase database(settings);
        const golf::CourseExchangeOutcome opened = database.open();
        EXPECT_EQ(opened.cause(), golf::CourseExchange::Failed) << c.what;
        EXPECT_TRUE(opened.detail().contains(QString::fromLatin1(c.reason)))
            << c.what << ": " << qPrintable(opened.detail());
        EXPECT_FALSE(database.database().isOpen()) << c.what;
    }
}

TEST(MySqlOpener, TheCaGoesToTheDriverOnlyWhenItCanBeNamedWhole)
{
    const platform::InstallationSettings settings;
    MySqlAccount account;
    const auto plain = MySqlOpener::connectOptions(account, settings);
    ASSERT_TRUE(plain.ok());
    EXPECT_FALSE(plain->contains(QStringLiteral("SSL")));
    EXPECT_TRUE(plain->contains(
        QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(settings.connectTimeoutSeconds())));

    QTemporaryDir dir;
    for (const QString name :
        { QStringLiteral("ca.pem"), QStringLiteral("a;b.pem"), QStringLiteral("a  b.pem") }) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    account.tlsCa = dir.filePath(QStringLiteral("ca.pem"));
    const auto withCa = MySqlOpener::connectOptions(account, settings);
    ASSERT_TRUE(withCa.ok()) << qPrintable(withCa.detail());
    EXPECT_TRUE(withCa->endsWith(QStringLiteral(";SSL_CA=") + account.tlsCa));

    // The driver would split the first at ';' and fold the second's blanks.
    for (const QString name : { QStringLiteral("a;b.pem"), QStringLiteral("a  b.pem") }) {
        account.tlsCa = dir.filePath(name);
        const auto refused = MySqlOpener::connectOptions(account, settings);
        EXPECT_EQ(refused.cause(), golf::MySqlCause::Unusable) << qPrintable(name);
        EXPECT_TRUE(refused.detail().contains(name)) << qPrintable(refused.detail());
    }
}
