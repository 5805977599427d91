/*
 * Collects rows of one table and sends them as multi-row inserts. performInsert has
 * statementRanges cut the rows into ranges, using rowBytes for their size, then binds and executes
 * one statement for each range. With a PreparedInserts the statement is fetched from there by
 * table and shape; without one it is prepared afresh from statementText. The first refusal stops
 * the sending.
 */
#include "golf/online/InsertStatementCreator.h"

#include "golf/online/PreparedInserts.h"
#include "golf/online/WebSqlReason.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace golf {

InsertStatementCreator::InsertStatementCreator(
    QSqlDatabase connection, const QString &tableName, qint64 packet, PreparedInserts *statements)
    : table(tableName)
    , conn(std::move(connection))
    , packetBytes(packet)
    , prepared(statements)
{
}

void InsertStatementCreator::add(WebRows rows)
{
    for (WebRow &row : rows)
        updates.push_back(std::move(row));
}

QString InsertStatementCreator::statementText(const QString &tableName, int columns, int rows)
{
    QString group = QStringLiteral("(");
    for (int c = 0; c < columns; ++c)
        group += c == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    group += QLatin1Char(')');
    QString text = QStringLiteral("INSERT INTO ") + tableName + QStringLiteral(" VALUES ");
    // Three more characters for each row's separator: two columns give a group of 6, so 9 a row.
    text.reserve(text.size() + rows * (group.size() + 3));
    for (int r = 0; r < rows; ++r) {
        if (r > 0)
            text += QStringLiteral(" , ");
        text += group;
    }
    return text;
}

qint64 InsertStatementCreator::rowBytes(const WebRow &row)
{
    qint64 bytes = 0;
    for (const QVariant &value : row) {
        // Length prefix, type and null bitmap; UTF-8 takes at most three
        // bytes for each UTF-16 unit. Read in place: a copy of each value
        // would cost more than the sum.
        bytes += 16;
        // The type is checked before each cast of the raw data. A number and a text of 10 units
        // count 16 + 8 + 16 + 30 = 70 bytes.
        if (value.typeId() == QMetaType::QByteArray)
            bytes += static_cast<const QByteArray *>(value.constData())->size();
        else if (value.typeId() == QMetaType::QString)
            bytes += qint64(static_cast<const QString *>(value.constData())->size()) * 3;
        else
            bytes += 8;
    }
    return bytes;
}

std::vector<std::pair<int, int>> InsertStatementCreator::statementRanges(
    const WebRows &rows, qint64 packet, int maxRows)
{
    std::vector<std::pair<int, int>> ranges;
    // Half the packet leaves room for the statement's own framing.
    const qint64 budget = std::max<qint64>(packet / 2, 1024);
    int first = 0;
    int markers = 0;
    qint64 bytes = 0;
    for (int r = 0; r < int(rows.size()); ++r) {
        const int rowMarkers = int(rows[std::size_t(r)].size());
        const qint64 size = rowBytes(rows[std::size_t(r)]);
        // The test on r keeps a range from being empty: a row that alone exceeds a limit still
        // gets its own statement. With 100 columns, 655 rows make 65,500 markers and the next row
        // starts a new range, if neither bytes nor maxRows cut sooner.
        if (r > first
            && (markers + rowMarkers >= MaxMarkers || bytes + size > budget || r - first >= maxRows)) {
            ranges.emplace_back(first, r);
            first = r;
            markers = 0;
            bytes = 0;
        }
        markers += rowMarkers;
        bytes += size;
    }
    // The last range is still open after the loop. Without rows there is none, so performInsert
    // sends nothing and succeeds.
    if (first < int(rows.size()))
        ranges.emplace_back(first, int(rows.size()));
    return ranges;
}

namespace {

// A null text would be stored as NULL; the value itself otherwise, bound
// without a copy.
const QVariant &insertValue(const QVariant &value)
{
    // Static, because the function returns a reference that must outlive the call.
    static const QVariant emptyText = QStringLiteral("");
    if (value.typeId() == QMetaType::QString && static_cast<const QString *>(value.constData())->isNull())
        return emptyText;
    return value;
}

} // namespace

WebStatementOutcome InsertStatementCreator::performInsert()
{
    // The cap makes shapes recur: 1,500 small rows go as 600, 600 and 300, which needs two shapes
    // instead of three.
    const int maxRows = prepared ? RowsPerStatement : std::numeric_limits<int>::max();
    for (const auto &[first, last] : statementRanges(updates, packetBytes, maxRows)) {
        // The first row's width stands for the whole range, so all rows added must have the same
        // number of values.
        const int columns = int(updates[std::size_t(first)].size());
        const int rows = last - first;
        if (prepared) {
            const platform::Result<QSqlQuery *, WebStatementCause> statement
                = prepared->statement(conn, table, columns, rows);
            if (!statement)
                return statement.outcome();
            QSqlQuery *insert = *statement;
            // Markers are numbered through the whole statement, not for each row: with two columns
            // the second row starts at marker 2.
            int marker = 0;
            for (int r = first; r < last; ++r) {
                for (const QVariant &value : updates[std::size_t(r)])
                    insert->bindValue(prepared->marker(marker++), insertValue(value));
            }
            if (!insert->exec()) {
                // The reason is read before the statement is forgotten, while the query is still
                // there to ask.
                const QString reason = WebSqlReason::of(insert->lastError());
                prepared->forget(table, columns, rows);
                return { WebStatementCause::Refused, reason };
            }
            ++sent;
            continue;
        }
        QSqlQuery insert(conn);
        bool ok = insert.prepare(statementText(table, columns, rows));
        if (ok) {
            for (int r = first; r < last; ++r) {
                for (const QVariant &value : updates[std::size_t(r)])
                    insert.addBindValue(insertValue(value));
            }
            ok = insert.exec();
        }
        // Reached by a failed prepare as well as a failed execute; the query's last error covers
        // both.
        if (!ok)
            return { WebStatementCause::Refused, WebSqlReason::of(insert.lastError()) };
        ++sent;
    }
    return {};
}

} // namespace golf
