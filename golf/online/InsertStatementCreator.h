#pragma once

#include "golf/online/WebValues.h"

#include <QSqlDatabase>
#include <QString>

#include <utility>
#include <vector>

namespace golf {

// The rows of one table for one owning record, sent as multi-row inserts
// with every value a bound parameter. Rows go in the order they were added;
// they are split over as few statements as the server's limits allow: fewer
// than 65,535 parameter markers, and well below its largest packet.
class InsertStatementCreator
{
public:
    static constexpr int MaxMarkers = 65535;
    // max_allowed_packet's default on MariaDB 10.6 and later.
    static constexpr qint64 DefaultPacketBytes = 16 * 1024 * 1024;

    InsertStatementCreator(QSqlDatabase conn, const QString &table, qint64 packetBytes = DefaultPacketBytes);
    virtual ~InsertStatementCreator() = default;

    void add(WebRow row) { updates.push_back(std::move(row)); }
    void add(WebRows rows);
    int size() const { return int(updates.size()); }

    // Sends the rows; nothing without rows. False with the server's reason
    // at the first statement refused (the rows before it are sent).
    virtual bool performInsert(QString *error);
    int statementsSent() const { return sent; }

    // "INSERT INTO T VALUES (?, ?) , (?, ?)".
    static QString statementText(const QString &table, int columns, int rows);
    // The rows [first, last) of each statement.
    static std::vector<std::pair<int, int>> statementRanges(const WebRows &rows, qint64 packetBytes);
    // A generous guess at the bytes a row takes in an execute packet.
    static qint64 rowBytes(const WebRow &row);

private:
    QString table;
    WebRows updates;
    QSqlDatabase conn;
    qint64 packetBytes;
    int sent = 0;
};

} // namespace golf
