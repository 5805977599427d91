#pragma once

#include "platform/InstallationSettings.h"
#include "platform/Outcome.h"

#include <QSqlDatabase>
#include <QString>

struct st_mysql;

namespace golf {

// Where a MySQL connection goes: "host" or "host:port" (3306 when none), the
// database and account, and the certificate authorities' PEM file the
// server must prove itself by (empty for none).
struct MySqlAccount
{
    QString host;
    QString database;
    QString user;
    QString password;
    QString tlsCa;
};

// Why a MySQL connection was not opened; the detail says so in words.
enum class MySqlCause {
    Done,
    // The host, or the CA file, cannot be used as given.
    Unusable,
    // The program has no MySQL driver.
    NoDriver,
    // The server cannot be reached or refused the connection.
    Refused,
    // A CA was given but the session is in the clear.
    NotEncrypted,
};
using MySqlOutcome = platform::Outcome<MySqlCause>;

// Opens the program's MySQL connections (the course database's and the web
// account's) with the installation's time-outs. With a CA file the session
// is TLS or none, the server's certificate checked against the CA and the
// host name, before the password goes; without one the password leaves
// only as the native scramble. A session that is not encrypted afterwards
// though a CA was given is closed as a failed connection all the same.
class MySqlOpener
{
public:
    // Adds the connection `connectionName` (the caller removes it) and opens
    // it.
    static MySqlOutcome open(const QString &connectionName, const MySqlAccount &account,
        const platform::InstallationSettings &settings);

    // The driver's options; Unusable when the CA file cannot be passed to
    // the driver.
    static platform::Result<QString, MySqlCause> connectOptions(
        const MySqlAccount &account, const platform::InstallationSettings &settings);

    // The open session's cipher, empty when it is in the clear or the
    // server does not say.
    static QString sessionCipher(const QSqlDatabase &db);

    // Sets on a client library handle, before it connects, how the password
    // may leave: over verified TLS when the handle has a CA, else only as
    // the native scramble. Every handle of the program gets it on connect;
    // false when the client library is not loaded.
    static bool secureHandle(st_mysql *mysql);

    static constexpr const char *NativeAuthOnly = "mysql_native_password";
};

} // namespace golf
