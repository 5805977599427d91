#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// A server address given as "host" or "host:port" ("[::1]:3306" for an IPv6
// address with a port).
struct HostAndPort
{
    QString host;
    int port = 0;

    // `port` is `defaultPort` when the text names none; a port that is not a
    // number from 1 to 65535 leaves the host empty.
    static HostAndPort parse(const QString &text, int defaultPort);
};

// The settings of the installation that no record holds: where the online
// course database and the update server are, the key update files are
// signed with, how long to wait for servers and the web address on printed
// pages. Read from the INI
// file Config/installation.ini; every key that is missing or unusable keeps
// its default, which suits a development machine with a local server. No
// credential is compiled in: the password defaults to none.
class InstallationSettings
{
public:
    static constexpr int DefaultMySqlPort = 3306;
    static constexpr int MaxPackageMegabytesLimit = 2047;

    // Defaults only.
    InstallationSettings() = default;

    // Config/installation.ini of the installation folder.
    static QString defaultFile();
    static InstallationSettings load();
    static constexpr qint64 MaxFileBytes = 1 << 20;

    // Defaults only where no plain file of at most MaxFileBytes stands at
    // the name (platform::PlainFile), or the Config folder is a link.
    static InstallationSettings load(const QString &iniFile);
    // Why `iniFile` is not read, naming it; empty when it is, or is missing.
    static QString unreadReason(const QString &iniFile);

    // "host" or "host:port".
    const QString &courseDatabaseHost() const { return databaseHost; }
    const QString &courseDatabaseName() const { return databaseName; }
    const QString &courseDatabaseUser() const { return databaseUser; }
    const QString &courseDatabasePassword() const { return databasePassword; }
    // The certificate authorities (a PEM file) the course database's and the
    // web account's servers must prove themselves by; with one the
    // connection is encrypted or fails. Empty for none: no certificate is
    // checked and the connection may be in the clear. A relative path is
    // taken from the settings file's folder.
    const QString &courseDatabaseTlsCa() const { return databaseTlsCa; }
    const QString &webAccountTlsCa() const { return webTlsCa; }

    // Seconds to wait for a connection, and for each read and write on it.
    int connectTimeoutSeconds() const { return connectTimeout; }
    int readTimeoutSeconds() const { return readTimeout; }
    int writeTimeoutSeconds() const { return writeTimeout; }
    // Seconds a whole download may take (1 .. 3600).
    int totalTimeoutSeconds() const { return totalTimeout; }

    // The web address printed in the footer of every printed page.
    const QString &printWebAddress() const { return webAddress; }

    // The update server's web host, "host" or "host:port".
    const QString &updatesHost() const { return updateHost; }
    // The largest update file fetched, in MiB (1 .. 2047).
    int maxPackageMegabytes() const { return maxPackageSize; }
    // The public key update files are signed with: 32 bytes, or empty when
    // the file gives none that is 64 hexadecimal digits.
    const QByteArray &updatesPublicKey() const { return updateKey; }

private:
    QString databaseHost = QStringLiteral("127.0.0.1");
    QString databaseName = QStringLiteral("fairvale_QZ");
    QString databaseUser = QStringLiteral("fairvale_upload");
    QString databasePassword = QLatin1String("");
    QString databaseTlsCa;
    QString webTlsCa;
    int connectTimeout = 5;
    int readTimeout = 10;
    int writeTimeout = 10;
    int totalTimeout = 120;
    QString webAddress = QStringLiteral("www.fairvale.example");
    QString updateHost = QStringLiteral("127.0.0.1");
    int maxPackageSize = 256;
    QByteArray updateKey;
};

} // namespace platform
