#pragma once

#include "golf/online/PreparedInserts.h"
#include "golf/online/WebStatements.h"
#include "platform/InstallationSettings.h"

#include <QSqlDatabase>

namespace golf {

// The run's connection to the web account (MySQL): made, used and removed
// on the thread that publishes. The host is "host" or "host:port" (3306
// when none); the account names both the database and the user; the
// time-outs and the CA file that makes it encrypted are the installation's
// (opened by MySqlOpener).
class WebAccountDatabase : public WebStatements
{
public:
    WebAccountDatabase(const platform::InstallationSettings &settings, const QString &host,
        const QString &account, const QString &password);
    ~WebAccountDatabase() override;
    WebAccountDatabase(const WebAccountDatabase &) = delete;
    WebAccountDatabase &operator=(const WebAccountDatabase &) = delete;

    // NotOpened when no session can be opened.
    WebStatementOutcome open();
    QSqlDatabase database() const;
    // Statements the inserts sent so far, and those prepared for them: the
    // inserts of one shape share one prepared statement.
    int statementsSent() const { return sent; }
    int statementsPrepared() const { return inserts.prepared(); }

    WebStatementOutcome begin() override;
    WebStatementOutcome empty(const QString &table) override;
    WebStatementOutcome insert(const QString &table, const WebRows &rows) override;
    WebStatementOutcome commit() override;
    void rollback() override;
    bool isLost() const override { return lost; }
    QStringList nonTransactional(const QStringList &tables) override;

private:
    // The server's reason; notes a connection gone.
    WebStatementOutcome failed(const class QSqlError &sqlError);

    platform::InstallationSettings settings;
    QString host;
    QString account;
    QString password;
    QString connectionName;
    PreparedInserts inserts;
    qint64 packetBytes = 0;
    int sent = 0;
    bool lost = false;
};

} // namespace golf
