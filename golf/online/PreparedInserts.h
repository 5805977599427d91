#pragma once

#include "golf/online/WebStatements.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <tuple>

namespace golf {

// The prepared multi-row inserts of one connection, kept by table, columns
// and rows, so that statements of one shape are prepared once and then only
// executed with new values. At most `capacity` are kept; the oldest shapes
// make way.
class PreparedInserts
{
public:
    explicit PreparedInserts(int capacity = 64);
    ~PreparedInserts();
    PreparedInserts(const PreparedInserts &) = delete;
    PreparedInserts &operator=(const PreparedInserts &) = delete;

    // The statement "INSERT INTO table VALUES (:v0, ...) , ..." prepared on
    // `db` (kept here); Refused with the server's reason when it cannot be
    // prepared. Its
    // n-th value is bound by marker(n): binding by a name made once costs
    // the driver's layer less than binding by position.
    platform::Result<QSqlQuery *, WebStatementCause> statement(
        const QSqlDatabase &db, const QString &table, int columns, int rows);
    const QString &marker(int n) const { return markers[n]; }
    // Forgets the statement of this shape (after it failed).
    void forget(const QString &table, int columns, int rows);
    // Frees every statement; before the connection goes.
    void clear();
    int size() const { return int(kept.size()); }
    int prepared() const { return preparedCount; }

private:
    using Key = std::tuple<QString, int, int>;
    struct Entry
    {
        std::unique_ptr<QSqlQuery> query;
        qint64 lastUse = 0;
    };

    int capacity;
    qint64 uses = 0;
    int preparedCount = 0;
    std::map<Key, Entry> kept;
    QStringList markers;
};

} // namespace golf
