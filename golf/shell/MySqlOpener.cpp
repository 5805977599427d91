#include "golf/shell/MySqlOpener.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <mysql.h>

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace golf {

namespace {

// The client library's own definition of `name`. The program does not link
// the library, which would load it and its TLS libraries at every start: the
// SQL driver loads it as its own, out of the program's reach by name, so each
// loaded library is asked in turn (the library, or one that depends on it).
void *clientLibraryFunction(const char *name)
{
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info *info, std::size_t, void *names) {
            // The program itself has no name; its mysql_real_connect is ours.
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string> *>(names)->emplace_back(info->dlpi_name);
            return 0;
        },
        &loaded);
    for (const std::string &library : loaded) {
        void *handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        if (!handle)
            continue;
        void *function = dlsym(handle, name);
        dlclose(handle);
        if (function)
            return function;
    }
    return nullptr;
}

// Asked for once the driver has loaded the library: from its connect.
template <typename Function> Function *clientFunction(const char *name)
{
    return reinterpret_cast<Function *>(clientLibraryFunction(name));
}

} // namespace

bool MySqlOpener::secureHandle(MYSQL *mysql)
{
    static const auto getOption = clientFunction<decltype(mysql_get_optionv)>("mysql_get_optionv");
    static const auto setOption = clientFunction<decltype(mysql_optionsv)>("mysql_optionsv");
    if (!getOption || !setOption)
        return false;
    const char *ca = nullptr;
    if (getOption(mysql, MYSQL_OPT_SSL_CA, &ca) == 0 && ca && *ca) {
        // TLS or nothing, with the server's certificate checked against the
        // CA and the host name: then the password may go over it as the
        // server asks.
        const my_bool on = 1;
        setOption(mysql, MYSQL_OPT_SSL_ENFORCE, &on);
        setOption(mysql, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &on);
        return true;
    }
    // In the clear the password leaves only as the native scramble: a
    // server that asks for it in clear text (or any other way) is refused.
    setOption(mysql, MARIADB_OPT_RESTRICTED_AUTH, NativeAuthOnly);
    return true;
}

platform::Result<QString, MySqlCause> MySqlOpener::connectOptions(
    const MySqlAccount &account, const platform::InstallationSettings &settings)
{
    QString options = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;MYSQL_OPT_READ_TIMEOUT=%2;"
                                     "MYSQL_OPT_WRITE_TIMEOUT=%3")
                          .arg(settings.connectTimeoutSeconds())
                          .arg(settings.readTimeoutSeconds())
                          .arg(settings.writeTimeoutSeconds());
    if (account.tlsCa.isEmpty())
        return options;
    // The driver splits its options at ';' and folds runs of blanks.
    if (account.tlsCa.contains(QLatin1Char(';')) || account.tlsCa.simplified() != account.tlsCa)
        return { MySqlCause::Unusable,
            QStringLiteral("the certificate authority file \"%1\" cannot be named to the driver")
                .arg(account.tlsCa) };
    const QFileInfo file(account.tlsCa);
    if (!file.isFile() || !file.isReadable())
        return { MySqlCause::Unusable,
            QStringLiteral("the certificate authority file \"%1\" cannot be read").arg(account.tlsCa) };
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

MySqlOutcome MySqlOpener::open(const QString &connectionName, const MySqlAccount &account,
    const platform::InstallationSettings &settings)
{
    const platform::HostAndPort server
        = platform::HostAndPort::parse(account.host, platform::InstallationSettings::DefaultMySqlPort);
    if (server.host.isEmpty())
        return { MySqlCause::Unusable, QStringLiteral("the host is not usable") };
    const platform::Result<QString, MySqlCause> options = connectOptions(account, settings);
    if (!options)
        return options.outcome();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
    if (!db.isValid())
        return { MySqlCause::NoDriver, QStringLiteral("no MySQL driver") };
    db.setHostName(server.host);
    db.setPort(server.port);
    db.setDatabaseName(account.database);
    db.setUserName(account.user);
    db.setPassword(account.password);
    db.setConnectOptions(*options);
    if (!db.open())
        return { MySqlCause::Refused, db.lastError().text() };
    if (!account.tlsCa.isEmpty() && sessionCipher(db).isEmpty()) {
        db.close();
        return { MySqlCause::NotEncrypted,
            QStringLiteral("the server at %1 did not encrypt the connection").arg(account.host.trimmed()) };
    }
    return {};
}

} // namespace golf

// The SQL driver opens its sessions through mysql_real_connect and passes on
// none of the client library's options for how the password may leave; this
// definition, exported from the program, comes before the library's and adds
// them to every handle before it connects.
extern "C" MYSQL *mysql_real_connect(MYSQL *mysql, const char *host, const char *user, const char *passwd,
    const char *db, unsigned int port, const char *unixSocket, unsigned long clientFlags)
{
    static const auto next = golf::clientFunction<decltype(mysql_real_connect)>("mysql_real_connect");
    if (!next || !mysql || !golf::MySqlOpener::secureHandle(mysql))
        return nullptr;
    return next(mysql, host, user, passwd, db, port, unixSocket, clientFlags);
}
