#pragma once

#include "golf/online/WebBatch.h"

#include <QString>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace golf {

class WebStatements;

// The batches of a run on their way to the server: the rows of one table
// are gathered over many records and sent together, in the order they came,
// once there are enough for a full statement (and before a record's rows
// would make them more than one), on flush, or before a batch of the table
// that must be sent at once. When a gathered insert is refused,
// each record's rows are sent again on their own so that the error list
// names just the records refused (a refused statement changes nothing in
// the transaction). A lost connection ends the sending.
class WebInsertQueue
{
public:
    // Rows and bytes (as InsertStatementCreator guesses them) that make a
    // table's rows go.
    static constexpr int FlushRows = 600;
    static constexpr qint64 FlushBytes = 4 * 1024 * 1024;

    // `error` takes each error line ("TABLE (record): reason\n").
    WebInsertQueue(WebStatements &statements, std::function<void(const QString &)> error);

    void add(const WebBatch &batch) { add(WebBatch(batch)); }
    void add(WebBatch &&batch);
    // The batch sent now, after the table's gathered rows; false (noted)
    // when refused.
    bool sendNow(const WebBatch &batch);
    // Sends every table's gathered rows.
    void flush();
    // Forgets what is gathered.
    void drop() { pending.clear(); }

private:
    struct Gathered
    {
        WebRows rows;
        qint64 bytes = 0;
        // Each record and the end of its rows.
        std::vector<std::pair<QString, std::size_t>> items;
    };

    void send(const QString &table, Gathered &gathered);

    WebStatements &conn;
    std::function<void(const QString &)> error;
    std::map<QString, Gathered> pending;
};

} // namespace golf
