#include "golf/shell/MySqlOpener.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace golf {

std::optional<QString> MySqlOpener::connectOptions(
    const MySqlAccount &account, const platform::InstallationSettings &settings, QString *error)
{
    QString options = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;MYSQL_OPT_READ_TIMEOUT=%2;"
                                     "MYSQL_OPT_WRITE_TIMEOUT=%3")
                          .arg(settings.connectTimeoutSeconds())
                          .arg(settings.readTimeoutSeconds())
                          .arg(settings.writeTimeoutSeconds());
    if (account.tlsCa.isEmpty())
        return options;
    // The driver splits its options at ';' and folds runs of blanks.
    if (account.tlsCa.contains(QLatin1Char(';')) || account.tlsCa.simplified() != account.tlsCa) {
        *error = QStringLiteral("the certificate authority file \"%1\" cannot be named to the driver")
                     .arg(account.tlsCa);
        return std::nullopt;
    }
    const QFileInfo file(account.tlsCa);
    if (!file.isFile() || !file.isReadable()) {
        *error = QStringLiteral("the certificate authority file \"%1\" cannot be read").arg(account.tlsCa);
        return std::nullopt;
    }
    return options + QStringLiteral(";SSL_CA=") + account.tlsCa;
}

QString MySqlOpener::sessionCipher(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Ssl_cipher'")) || !query.next())
        return QString();
    return query.value(1).toString().trimmed();
}

bool MySqlOpener::open(const QString &connectionName, const MySqlAccount &account,
    const platform::InstallationSettings &settings, QString *error)
{
    const platform::HostAndPort server
        = platform::HostAndPort::parse(account.host, platform::InstallationSettings::DefaultMySqlPort);
    if (server.host.isEmpty()) {
        *error = QStringLiteral("the host is not usable");
        return false;
    }
    const std::optional<QString> options = connectOptions(account, settings, error);
    if (!options)
        return false;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
    if (!db.isValid()) {
        *error = QStringLiteral("no MySQL driver");
        return false;
    }
    db.setHostName(server.host);
    db.setPort(server.port);
    db.setDatabaseName(account.database);
    db.setUserName(account.user);
    db.setPassword(account.password);
    db.setConnectOptions(*options);
    if (!db.open()) {
        *error = db.lastError().text();
        return false;
    }
    if (!account.tlsCa.isEmpty() && sessionCipher(db).isEmpty()) {
        db.close();
        *error
            = QStringLiteral("the server at %1 did not encrypt the connection").arg(account.host.trimmed());
        return false;
    }
    return true;
}

} // namespace golf
