#include "golf/online/WebAccountDatabase.h"

#include "golf/online/InsertStatementCreator.h"
#include "golf/online/WebSqlReason.h"
#include "golf/shell/MySqlOpener.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace golf {

namespace {

QString webConnectionName()
{
    static std::atomic<int> counter { 0 };
    return QStringLiteral("fairvale-web-account-%1").arg(++counter);
}

// The client's "server has gone away" and "lost connection", and the
// server's "connection was killed".
bool connectionGone(const QSqlError &error)
{
    static const QStringList codes { QStringLiteral("2006"), QStringLiteral("2013"), QStringLiteral("2055"),
        QStringLiteral("1927") };
    return codes.contains(error.nativeErrorCode());
}

} // namespace

WebAccountDatabase::WebAccountDatabase(const platform::InstallationSettings &installation,
    const QString &hostText, const QString &accountText, const QString &passwordText)
    : settings(installation)
    , host(hostText)
    , account(accountText)
    , password(passwordText)
    , connectionName(webConnectionName())
{
}

WebAccountDatabase::~WebAccountDatabase()
{
    inserts.clear();
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(connectionName))
        QSqlDatabase::removeDatabase(connectionName);
}

bool WebAccountDatabase::open(QString *error)
{
    const MySqlAccount target { host.trimmed(), account, account, password, settings.webAccountTlsCa() };
    if (!MySqlOpener::open(connectionName, target, settings, error))
        return false;
    QSqlDatabase db = database();
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SELECT @@max_allowed_packet")) && query.next())
        packetBytes = query.value(0).toLongLong();
    if (packetBytes <= 0)
        packetBytes = InsertStatementCreator::DefaultPacketBytes;
    return true;
}

QSqlDatabase WebAccountDatabase::database() const
{
    return QSqlDatabase::database(connectionName, false);
}

bool WebAccountDatabase::failed(const QSqlError &sqlError, QString *error)
{
    if (connectionGone(sqlError))
        lost = true;
    if (error)
        *error = WebSqlReason::of(sqlError);
    return false;
}

bool WebAccountDatabase::begin(QString *error)
{
    QSqlDatabase db = database();
    if (db.transaction())
        return true;
    return failed(db.lastError(), error);
}

bool WebAccountDatabase::empty(const QString &table, QString *error)
{
    QSqlQuery query(database());
    if (query.exec(QStringLiteral("DELETE FROM `%1`").arg(table)))
        return true;
    return failed(query.lastError(), error);
}

bool WebAccountDatabase::insert(const QString &table, const WebRows &rows, QString *error)
{
    if (rows.empty())
        return true;
    InsertStatementCreator creator(database(), table, packetBytes, &inserts);
    creator.add(rows);
    const bool ok = creator.performInsert(error);
    sent += creator.statementsSent();
    if (!ok) {
        QSqlQuery ping(database());
        if (!ping.exec(QStringLiteral("SELECT 1")))
            failed(ping.lastError(), nullptr);
    }
    return ok;
}

bool WebAccountDatabase::commit(QString *error)
{
    QSqlDatabase db = database();
    if (db.commit())
        return true;
    return failed(db.lastError(), error);
}

void WebAccountDatabase::rollback()
{
    QSqlDatabase db = database();
    if (db.isOpen())
        db.rollback();
}

QStringList WebAccountDatabase::nonTransactional(const QStringList &tables)
{
    QSqlQuery query(database());
    QStringList found;
    if (!query.exec(QStringLiteral("SELECT t.TABLE_NAME FROM information_schema.TABLES t "
                                   "JOIN information_schema.ENGINES e ON e.ENGINE = t.ENGINE "
                                   "WHERE t.TABLE_SCHEMA = DATABASE() AND e.TRANSACTIONS <> 'YES'")))
        return found;
    while (query.next()) {
        const QString name = query.value(0).toString();
        if (tables.contains(name))
            found.append(name);
    }
    return found;
}

} // namespace golf
