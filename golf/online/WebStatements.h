#pragma once

#include "golf/online/WebValues.h"

#include <QString>
#include <QStringList>

namespace golf {

// What a publishing run asks of the web account's database: one
// transaction, the tables emptied, the rows inserted, then committed or
// rolled back. Each operation gives false with the reason on failure.
class WebStatements
{
public:
    virtual ~WebStatements() = default;

    virtual bool begin(QString *error) = 0;
    virtual bool empty(const QString &table, QString *error) = 0;
    virtual bool insert(const QString &table, const WebRows &rows, QString *error) = 0;
    virtual bool commit(QString *error) = 0;
    virtual void rollback() = 0;
    // The connection is gone: nothing more will reach the server.
    virtual bool isLost() const = 0;
    // Those of the tables whose changes cannot be rolled back.
    virtual QStringList nonTransactional(const QStringList &tables) = 0;
};

} // namespace golf
