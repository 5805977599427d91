#pragma once

#include "golf/online/WebStatements.h"
#include "golf/online/WebValues.h"

#include <QSqlDatabase>
#include <QString>

#include <limits>
#include <utility>
#include <vector>

namespace golf {

class PreparedInserts;

// The rows of one table for one owning record, sent as multi-row inserts
// with every value a bound parameter. Rows go in the order they were added;
// they are split over as few statements as the server's limits allow: fewer
// than 65,535 parameter markers, and well below its largest packet. With
// `prepared` the statements are at most RowsPerStatement rows and those of
// one shape are prepared once on the connection.
class InsertStatementCreator
{
public:
    static constexpr int MaxMarkers = 65535;
    // max_allowed_packet's default on MariaDB 10.6 and later.
    static constexpr qint64 DefaultPacketBytes = 16 * 1024 * 1024;
    // The rows of a reused statement: large enough that the round trips
    // hardly count, small enough to be prepared quickly.
    static constexpr int RowsPerStatement = 600;

    InsertStatementCreator(QSqlDatabase conn, const QString &table, qint64 packetBytes = DefaultPacketBytes,
        PreparedInserts *prepared = nullptr);
    virtual ~InsertStatementCreator() = default;

    void add(WebRow row) { updates.push_back(std::move(row)); }
    void add(WebRows rows);
    int size() const { return int(updates.size()); }

    // Sends the rows; nothing without rows. Refused, with the server's
    // reason, at the first statement refused (the rows before it are sent).
    virtual WebStatementOutcome performInsert();
    int statementsSent() const { return sent; }

    // "INSERT INTO T VALUES (?, ?) , (?, ?)".
    static QString statementText(const QString &table, int columns, int rows);
    // The rows [first, last) of each statement, at most maxRows each.
    static std::vector<std::pair<int, int>> statementRanges(
        const WebRows &rows, qint64 packetBytes, int maxRows = std::numeric_limits<int>::max());
    // A generous guess at the bytes a row takes in an execute packet.
    static qint64 rowBytes(const WebRow &row);

private:
    QString table;
    WebRows updates;
    QSqlDatabase conn;
    qint64 packetBytes;
    PreparedInserts *prepared;
    int sent = 0;
};

} // namespace golf
