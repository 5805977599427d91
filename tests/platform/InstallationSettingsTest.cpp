/*
 * Writes small INI files into temporary folders, loads them with InstallationSettings::load and
 * compares the getters with the written values or with those of a default-constructed object. The
 * tests expect each unusable value to fall back by itself, while good values beside it are still
 * read. Most loads name their file; one goes through InstallFolder's root, which has to be set
 * before the load and cleared after it. A table of texts covers HostAndPort::parse on its own.
 */
#include "platform/InstallationSettings.h"
#include "platform/InstallFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::HostAndPort;
using platform::InstallationSettings;

namespace {

// Opening with WriteOnly truncates, so a second call on the same path replaces the earlier text;
// two tests below rely on that. The file is closed when the helper returns, so a load that follows
// sees all the bytes. A failed ASSERT leaves only this helper, not the calling test, and it needs
// a void return type.
void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text), text.size());
}

// Compares with a fresh default object instead of literal values, so a changed default needs no
// edit here.
void expectDefaults(const InstallationSettings &settings)
{
    const InstallationSettings defaults;
    EXPECT_EQ(settings.courseDatabaseHost(), defaults.courseDatabaseHost());
    EXPECT_EQ(settings.courseDatabaseName(), defaults.courseDatabaseName());
    EXPECT_EQ(settings.courseDatabaseUser(), defaults.courseDatabaseUser());
    EXPECT_EQ(settings.courseDatabasePassword(), defaults.courseDatabasePassword());
    EXPECT_EQ(settings.connectTimeoutSeconds(), defaults.connectTimeoutSeconds());
    EXPECT_EQ(settings.readTimeoutSeconds(), defaults.readTimeoutSeconds());
    EXPECT_EQ(settings.writeTimeoutSeconds(), defaults.writeTimeoutSeconds());
    EXPECT_EQ(settings.totalTimeoutSeconds(), defaults.totalTimeoutSeconds());
    EXPECT_EQ(settings.printWebAddress(), defaults.printWebAddress());
}

} // namespace

TEST(InstallationSettings, DefaultsSuitALocalServerAndHoldNoPassword)
{
    const InstallationSettings defaults;
    EXPECT_EQ(defaults.courseDatabaseHost(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(defaults.courseDatabaseName(), QStringLiteral("fairvale_QZ"));
    EXPECT_TRUE(defaults.courseDatabasePassword().isEmpty());
    // Only a range is fixed, 1 to 10 seconds, so the exact default may move within it.
    EXPECT_GE(defaults.connectTimeoutSeconds(), 1);
    EXPECT_LE(defaults.connectTimeoutSeconds(), 10);
}

TEST(InstallationSettings, AMissingFileOrFolderGivesTheDefaults)
{
    QTemporaryDir dir;
    expectDefaults(InstallationSettings::load(dir.filePath(QStringLiteral("none.ini"))));
    // Here the path names a folder, which cannot be read as a settings file and must count as
    // missing.
    expectDefaults(InstallationSettings::load(dir.path()));
}

TEST(InstallationSettings, ReadsTheConfigFileOfTheInstallation)
{
    QTemporaryDir dir;
    // QFile does not create missing folders, so Config has to exist before writeText opens a file
    // in it.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Config")));
    // The root comes first because both defaultFile() and load() without a path are expected to
    // look below it.
    platform::InstallFolder::setRoot(dir.path());
    writeText(InstallationSettings::defaultFile(),
        "[CourseDatabase]\n"
        "host=db.example.org:3307\n"
        "database=courses\n"
        "user=uploader\n"
        "password=\"s3cr;et,pw\"\n"
        "[Timeouts]\n"
        "connect=2\n"
        "read=30\n"
        "write=40\n"
        "total=900\n"
        "[Printing]\n"
        "webAddress=www.society.example\n");
    const InstallationSettings settings = InstallationSettings::load();
    // The values are already loaded, so the shared root can be cleared before the checks.
    platform::InstallFolder::setRoot(QString());

    EXPECT_EQ(settings.courseDatabaseHost(), QStringLiteral("db.example.org:3307"));
    EXPECT_EQ(settings.courseDatabaseName(), QStringLiteral("courses"));
    EXPECT_EQ(settings.courseDatabaseUser(), QStringLiteral("uploader"));
    // The surrounding quotes are dropped, while the semicolon and the comma inside them stay part
    // of the password.
    EXPECT_EQ(settings.courseDatabasePassword(), QStringLiteral("s3cr;et,pw"));
    EXPECT_EQ(settings.connectTimeoutSeconds(), 2);
    EXPECT_EQ(settings.readTimeoutSeconds(), 30);
    EXPECT_EQ(settings.writeTimeoutSeconds(), 40);
    EXPECT_EQ(settings.totalTimeoutSeconds(), 900);
    EXPECT_EQ(settings.printWebAddress(), QStringLiteral("www.society.example"));
}

TEST(InstallationSettings, UnusableValuesKeepTheirDefaults)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("installation.ini"));
    // connect=0 is too low, read=forever is no number, and write=100000 and total=3601 are too
    // high. The test above accepts total=900, so the upper limit lies somewhere from 900 to 3600.
    writeText(ini,
        "[CourseDatabase]\n"
        "password=a,b\n"
        "[Timeouts]\n"
        "connect=0\n"
        "read=forever\n"
        "write=100000\n"
        "total=3601\n");
    const InstallationSettings settings = InstallationSettings::load(ini);
    const InstallationSettings defaults;
    // An unquoted comma still means the text the user typed.
    EXPECT_EQ(settings.courseDatabasePassword(), QStringLiteral("a,b"));
    // The host is absent from the file, not wrong, and gives the default just the same.
    EXPECT_EQ(settings.courseDatabaseHost(), defaults.courseDatabaseHost());
    EXPECT_EQ(settings.connectTimeoutSeconds(), defaults.connectTimeoutSeconds());
    EXPECT_EQ(settings.readTimeoutSeconds(), defaults.readTimeoutSeconds());
    EXPECT_EQ(settings.writeTimeoutSeconds(), defaults.writeTimeoutSeconds());
    EXPECT_EQ(settings.totalTimeoutSeconds(), defaults.totalTimeoutSeconds());
}

TEST(InstallationSettings, CaFilesAreTakenFromTheSettingsFilesFolderUnlessAbsolute)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("installation.ini"));
    writeText(ini,
        "[CourseDatabase]\n"
        "tlsCa=certs/../certs/ca.pem\n"
        "[WebAccount]\n"
        "tlsCa=/etc/fairvale/web-ca.pem\n");
    const InstallationSettings settings = InstallationSettings::load(ini);
    // The relative path is joined to the folder of the INI file, not to the working directory, and
    // then cleaned: certs/../certs/ca.pem becomes certs/ca.pem.
    EXPECT_EQ(settings.courseDatabaseTlsCa(), dir.filePath(QStringLiteral("certs/ca.pem")));
    EXPECT_EQ(settings.webAccountTlsCa(), QStringLiteral("/etc/fairvale/web-ca.pem"));

    // The same file is written again, so this load must not return the earlier values. Two quoted
    // spaces count as no path and must not turn into the folder itself; the WebAccount section is
    // now gone altogether.
    writeText(ini,
        "[CourseDatabase]\n"
        "tlsCa=\"  \"\n");
    const InstallationSettings none = InstallationSettings::load(ini);
    EXPECT_TRUE(none.courseDatabaseTlsCa().isEmpty());
    EXPECT_TRUE(none.webAccountTlsCa().isEmpty());
    EXPECT_TRUE(InstallationSettings().courseDatabaseTlsCa().isEmpty());
}

TEST(HostAndPort, SplitsHostAndOptionalPort)
{
    struct Case
    {
        const char *text;
        const char *host;
        int port;
    };
    // Rows without a port take the 3306 passed to parse. Spaces around the text are dropped. An
    // IPv6 address needs brackets to carry a port, since the colons of a bare ::1 all belong to
    // the host. Ports 0 and 65536 lie just outside the valid range, and a refused text gives an
    // empty host with port 0, not the default port.
    const Case cases[] = {
        { "db.example.org", "db.example.org", 3306 },
        { "db.example.org:3307", "db.example.org", 3307 },
        { " 127.0.0.1:40000 ", "127.0.0.1", 40000 },
        { "[::1]:3310", "::1", 3310 },
        { "[::1]", "::1", 3306 },
        { "::1", "::1", 3306 },
        { "host:0", "", 0 },
        { "host:65536", "", 0 },
        { "host:port", "", 0 },
        { "[::1", "", 0 },
        { "[::1]x", "", 0 },
    };
    for (const auto &c : cases) {
        const HostAndPort parsed = HostAndPort::parse(QString::fromLatin1(c.text), 3306);
        EXPECT_EQ(parsed.host, QString::fromLatin1(c.host)) << c.text;
        EXPECT_EQ(parsed.port, c.port) << c.text;
    }
}

TEST(InstallationSettings, ReadsTheUpdateServerThePackageCapAndTheSigningKey)
{
    const InstallationSettings defaults;
    EXPECT_EQ(defaults.updatesHost(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(defaults.maxPackageMegabytes(), 256);
    EXPECT_TRUE(defaults.updatesPublicKey().isEmpty());

    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("installation.ini"));
    // 64 hex digits make 32 bytes. The first half has lower-case letters and the second upper-case
    // ones, so both must be accepted.
    const QByteArray key = "00112233445566778899aabbccddeeffFFEEDDCCBBAA99887766554433221100";
    writeText(
        ini, "[Updates]\nhost=updates.example.org:8080\nmaxPackageMegabytes=12\npublicKey=" + key + "\n");
    const InstallationSettings settings = InstallationSettings::load(ini);
    EXPECT_EQ(settings.updatesHost(), QStringLiteral("updates.example.org:8080"));
    EXPECT_EQ(settings.maxPackageMegabytes(), 12);
    EXPECT_EQ(settings.updatesPublicKey(), QByteArray::fromHex(key));
    // The expected key above comes from fromHex, which skips characters it cannot read, so the
    // length is pinned separately.
    EXPECT_EQ(settings.updatesPublicKey().size(), 32);
}

TEST(InstallationSettings, AnUpdateHostOrKeyThatIsNoneKeepsTheDefault)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("installation.ini"));
    const InstallationSettings defaults;
    // The three columns are independent, so one row tries a bad host, a bad size and a bad key
    // together. The keys are 2 bytes, 64 characters starting with two that are not hex, 66 digits
    // (33 bytes), and empty. As fromHex would skip the "zz", that second key would decode to 31
    // bytes.
    const struct Case
    {
        const char *host;
        const char *megabytes;
        const char *key;
    } cases[] = {
        { "evil.example/path", "0", "0011" },
        { "user@evil.example", "2048", "zz112233445566778899aabbccddeeffffeeddccbbaa99887766554433221100" },
        { "host:0", "many", "00112233445566778899aabbccddeeffffeeddccbbaa9988776655443322110011" },
        { "", "-1", "" },
    };
    for (const Case &c : cases) {
        // Starting from a QByteArray makes each + join text; two plain char pointers cannot be
        // added.
        writeText(ini,
            QByteArray("[Updates]\nhost=") + c.host + "\nmaxPackageMegabytes=" + c.megabytes
                + "\npublicKey=" + c.key + "\n");
        const InstallationSettings settings = InstallationSettings::load(ini);
        EXPECT_EQ(settings.updatesHost(), defaults.updatesHost()) << c.host;
        EXPECT_EQ(settings.maxPackageMegabytes(), defaults.maxPackageMegabytes()) << c.megabytes;
        EXPECT_TRUE(settings.updatesPublicKey().isEmpty()) << c.key;
    }
}
