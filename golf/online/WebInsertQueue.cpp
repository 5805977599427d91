/*
 * Collects rows per table so that many records share one insert, and falls back to one insert per
 * record to find which were refused. add() fills a table's entry in the map, and send() empties
 * it, whether called from add(), sendNow() or flush(). Failures go to the error callback as text,
 * and after a lost connection new batches are dropped.
 */
#include "golf/online/WebInsertQueue.h"

#include "golf/online/InsertStatementCreator.h"
#include "golf/online/WebStatements.h"

namespace golf {

WebInsertQueue::WebInsertQueue(WebStatements &statements, std::function<void(const QString &)> errorLine)
    : conn(statements)
    , error(std::move(errorLine))
{
}

void WebInsertQueue::add(WebBatch &&batch)
{
    if (batch.rows.empty() || conn.isLost())
        return;
    Gathered &gathered = pending[batch.table];
    qint64 bytes = 0;
    // With 590 rows gathered, a record of 18 would make 608, so the 590 go first and the 18 start
    // afresh. A record is not split here, even if it exceeds the limits alone.
    for (const WebRow &row : batch.rows)
        bytes += InsertStatementCreator::rowBytes(row);
    // What is gathered goes before it would outgrow one statement: a
    // statement refused then holds whole records only, none of them sent.
    if (!gathered.rows.empty()
        && (gathered.rows.size() + batch.rows.size() > std::size_t(FlushRows)
            || gathered.bytes + bytes > FlushBytes))
        send(batch.table, gathered);
    for (WebRow &row : batch.rows)
        gathered.rows.push_back(std::move(row));
    gathered.bytes += bytes;
    // The end is noted after the rows are added: records of 1 and 18 rows get ends 1 and 19.
    gathered.items.emplace_back(std::move(batch.item), gathered.rows.size());
    if (int(gathered.rows.size()) >= FlushRows || gathered.bytes >= FlushBytes)
        send(batch.table, gathered);
}

bool WebInsertQueue::sendNow(const WebBatch &batch)
{
    if (const auto found = pending.find(batch.table); found != pending.end())
        send(batch.table, found->second);
    if (conn.isLost())
        return false;
    const WebStatementOutcome inserted = conn.insert(batch.table, batch.rows);
    if (inserted)
        return true;
    error(QStringLiteral("%1 (%2): %3\n").arg(batch.table, batch.item, inserted.detail()));
    return false;
}

void WebInsertQueue::flush()
{
    for (auto &[table, gathered] : pending)
        send(table, gathered);
}

void WebInsertQueue::send(const QString &table, Gathered &gathered)
{
    // Emptied before the insert, so refused rows are not gathered again for the next flush.
    const Gathered rows = std::move(gathered);
    gathered = {};
    if (rows.rows.empty() || conn.isLost())
        return;
    const WebStatementOutcome inserted = conn.insert(table, rows.rows);
    if (inserted)
        return;
    // Sending a single record again would only repeat its refusal, and a lost connection would
    // fail them all, so one line covers both cases.
    if (rows.items.size() == 1 || inserted.cause() == WebStatementCause::ConnectionLost) {
        const QString items = rows.items.size() == 1
            ? rows.items.front().first
            : QStringLiteral("%1 and %2 more").arg(rows.items.front().first).arg(rows.items.size() - 1);
        error(QStringLiteral("%1 (%2): %3\n").arg(table, items, inserted.detail()));
        return;
    }
    std::size_t first = 0;
    for (const auto &[item, last] : rows.items) {
        const WebRows ownRows(
            rows.rows.begin() + std::ptrdiff_t(first), rows.rows.begin() + std::ptrdiff_t(last));
        first = last;
        if (conn.isLost())
            return;
        if (const WebStatementOutcome own = conn.insert(table, ownRows); !own)
            error(QStringLiteral("%1 (%2): %3\n").arg(table, item, own.detail()));
    }
}

} // namespace golf
