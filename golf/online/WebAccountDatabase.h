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

    // False with the reason when no session can be opened.
    bool open(QString *error);
    QSqlDatabase database() const;
    // Statements the inserts sent so far, and those prepared for them: the
    // inserts of one shape share one prepared statement.
    int statementsSent() const { return sent; }
    int statementsPrepared() const { return inserts.prepared(); }

    bool begin(QString *error) override;
    bool empty(const QString &table, QString *error) override;
    bool insert(const QString &table, const WebRows &rows, QString *error) override;
    bool commit(QString *error) override;
    void rollback() override;
    bool isLost() const override { return lost; }
    QStringList nonTransactional(const QStringList &tables) override;

private:
    bool failed(const class QSqlError &sqlError, QString *error);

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
