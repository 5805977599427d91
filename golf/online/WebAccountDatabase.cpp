/*
 * Runs the publishing statements on one MySQL connection and turns driver errors into outcomes.
 * open() comes first, as it creates the connection and learns the packet limit that insert()
 * passes on; begin(), empty(), insert() and commit() or rollback() then reach the connection by
 * its name. failed() remembers a lost connection in a flag that nothing here clears, so later
 * failures report the loss as well.
 */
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
    // Qt keeps connections in one process-wide list by name, so each object needs its own; the
    // atomic counter keeps the names distinct across threads.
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
    // Qt wants no query or handle left when a connection is removed: the prepared inserts go
    // first, and the inner block ends db before removeDatabase().
    inserts.clear();
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(connectionName))
        QSqlDatabase::removeDatabase(connectionName);
}

WebStatementOutcome WebAccountDatabase::open()
{
    const MySqlAccount target { host.trimmed(), account, account, password, settings.webAccountTlsCa() };
    const MySqlOutcome opened = MySqlOpener::open(connectionName, target, settings);
    if (!opened)
        return { WebStatementCause::NotOpened, opened.detail() };
    QSqlDatabase db = database();
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SELECT @@max_allowed_packet")) && query.next())
        packetBytes = query.value(0).toLongLong();
    // A failed query or a useless answer does not fail open(); the default limit takes its place.
    if (packetBytes <= 0)
        packetBytes = InsertStatementCreator::DefaultPacketBytes;
    return {};
}

QSqlDatabase WebAccountDatabase::database() const
{
    return QSqlDatabase::database(connectionName, false);
}

WebStatementOutcome WebAccountDatabase::failed(const QSqlError &sqlError)
{
    if (connectionGone(sqlError))
        lost = true;
    return { lost ? WebStatementCause::ConnectionLost : WebStatementCause::Refused,
        WebSqlReason::of(sqlError) };
}

WebStatementOutcome WebAccountDatabase::begin()
{
    QSqlDatabase db = database();
    if (db.transaction())
        return {};
    return failed(db.lastError());
}

WebStatementOutcome WebAccountDatabase::empty(const QString &table)
{
    QSqlQuery query(database());
    // DELETE takes part in the transaction and can be rolled back; TRUNCATE would commit
    // implicitly in MySQL.
    if (query.exec(QStringLiteral("DELETE FROM `%1`").arg(table)))
        return {};
    return failed(query.lastError());
}

WebStatementOutcome WebAccountDatabase::insert(const QString &table, const WebRows &rows)
{
    if (rows.empty())
        return {};
    InsertStatementCreator creator(database(), table, packetBytes, &inserts);
    creator.add(rows);
    const WebStatementOutcome inserted = creator.performInsert();
    sent += creator.statementsSent();
    if (inserted)
        return inserted;
    // A probe tells a refused insert from a dead connection. failed() is called here just to set
    // the lost flag; the caller still gets the insert's own reason.
    QSqlQuery ping(database());
    if (!ping.exec(QStringLiteral("SELECT 1")))
        failed(ping.lastError());
    return { lost ? WebStatementCause::ConnectionLost : inserted.cause(), inserted.detail() };
}

WebStatementOutcome WebAccountDatabase::commit()
{
    QSqlDatabase db = database();
    if (db.commit())
        return {};
    return failed(db.lastError());
}

void WebAccountDatabase::rollback()
{
    QSqlDatabase db = database();
    if (db.isOpen())
        db.rollback();
}

QStringList WebAccountDatabase::nonTransactional(const QStringList &tables)
{
    // A rollback cannot undo changes in tables whose engine has no transactions. The join drops
    // views, which have no engine, and a failed query returns the same empty list as no match.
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
