#include "golf/shell/MySqlOpener.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <mysql.h>

#include <dlfcn.h>

namespace golf {

void MySqlOpener::secureHandle(MYSQL *mysql)
{
    const char *ca = nullptr;
    if (mysql_get_optionv(mysql, MYSQL_OPT_SSL_CA, &ca) == 0 && ca && *ca) {
        // TLS or nothing, with the server's certificate checked against the
        // CA and the host name: then the password may go over it as the
        // server asks.
        const my_bool on = 1;
        mysql_optionsv(mysql, MYSQL_OPT_SSL_ENFORCE, &on);
        mysql_optionsv(mysql, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &on);
        return;
    }
    // In the clear the password leaves only as the native scramble: a
    // server that asks for it in clear text (or any other way) is refused.
    mysql_optionsv(mysql, MARIADB_OPT_RESTRICTED_AUTH, NativeAuthOnly);
}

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

// The SQL driver opens its sessions through mysql_real_connect and passes on
// none of the client library's options for how the password may leave; this
// definition, exported from the program, comes before the library's and adds
// them to every handle before it connects.
extern "C" MYSQL *mysql_real_connect(MYSQL *mysql, const char *host, const char *user, const char *passwd,
    const char *db, unsigned int port, const char *unixSocket, unsigned long clientFlags)
{
    using Connect = MYSQL *(*)(MYSQL *, const char *, const char *, const char *, const char *, unsigned int,
        const char *, unsigned long);
    static const auto next = reinterpret_cast<Connect>(dlsym(RTLD_NEXT, "mysql_real_connect"));
    if (!next || !mysql)
        return nullptr;
    golf::MySqlOpener::secureHandle(mysql);
    return next(mysql, host, user, passwd, db, port, unixSocket, clientFlags);
}
