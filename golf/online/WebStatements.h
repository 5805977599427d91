#pragma once

#include "golf/online/WebValues.h"
#include "platform/Outcome.h"

#include <QString>
#include <QStringList>

namespace golf {

// Why an exchange with the web account's database failed; the detail is
// the server's reason.
enum class WebStatementCause {
    Done,
    // No session could be opened.
    NotOpened,
    // The server refused the statement.
    Refused,
    // The connection is gone: nothing more will reach the server.
    ConnectionLost,
};
using WebStatementOutcome = platform::Outcome<WebStatementCause>;

// What a publishing run asks of the web account's database: one
// transaction, the tables emptied, the rows inserted, then committed or
// rolled back.
class WebStatements
{
public:
    virtual ~WebStatements() = default;

    virtual WebStatementOutcome begin() = 0;
    virtual WebStatementOutcome empty(const QString &table) = 0;
    virtual WebStatementOutcome insert(const QString &table, const WebRows &rows) = 0;
    virtual WebStatementOutcome commit() = 0;
    virtual void rollback() = 0;
    // The connection is gone: nothing more will reach the server.
    virtual bool isLost() const = 0;
    // Those of the tables whose changes cannot be rolled back.
    virtual QStringList nonTransactional(const QStringList &tables) = 0;
};

} // namespace golf
