/*
 * Checks how WebInsertQueue gathers the rows of several records into inserts, using the recording
 * statements in place of a server. Batches go in through add() or sendNow(); the recorded calls
 * show where one insert ended and the next began, and the recorded rows show their order. Refusals
 * are provoked by a value or a table name, and the queue's messages arrive through the callback
 * that collects them in a list.
 */
#include "WebFakes.h"

#include "golf/online/WebInsertQueue.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace golf;

namespace webinsertqueuetest {

// Makes one two-column row per value; the value stands first, so that firstValues can later tell
// which rows arrived and in what order.
WebBatch batchOf(const QString &table, const QString &item, std::initializer_list<int> values)
{
    WebBatch batch { table, item, {} };
    for (int value : values)
        batch.rows.push_back(WebRow { value, QStringLiteral("x") });
    return batch;
}

QList<int> firstValues(const WebRows &rows)
{
    QList<int> values;
    for (const WebRow &row : rows)
        values << row[0].toInt();
    return values;
}

} // namespace webinsertqueuetest

using namespace webinsertqueuetest;

TEST(WebInsertQueue, RowsOfManyRecordsGoTogetherInTheirOrder)
{
    webtest::RecordingStatements statements;
    QStringList errors;
    WebInsertQueue queue(statements, [&](const QString &line) { errors << line; });
    QList<int> sent;
    // The 1300 single-row records make 600 + 600 + 100 rows: two inserts go during the loop and
    // 100 rows stay behind until the flush.
    for (int i = 0; i < 1300; ++i) {
        queue.add(batchOf(QStringLiteral("T"), QString::number(i), { i }));
        sent << i;
    }
    queue.add(batchOf(QStringLiteral("U"), QStringLiteral("u"), { 7, 8 }));
    queue.add(batchOf(QStringLiteral("U"), QStringLiteral("none"), {}));
    // Two full statements' worth went as they filled; the rest waits.
    EXPECT_EQ(statements.calls, QStringList({ "insert T 600", "insert T 600" }));
    queue.flush();
    EXPECT_EQ(
        statements.calls, QStringList({ "insert T 600", "insert T 600", "insert T 100", "insert U 2" }));
    EXPECT_EQ(firstValues(statements.rows[QStringLiteral("T")]), sent);
    EXPECT_TRUE(errors.isEmpty());
    // The first flush emptied the queue, so the second must add no fifth call.
    queue.flush();
    EXPECT_EQ(statements.calls.size(), 4);
}

TEST(WebInsertQueue, ARefusedInsertNamesOnlyTheRecordsRefused)
{
    webtest::RecordingStatements statements;
    statements.refuseValue = 99;
    QStringList errors;
    WebInsertQueue queue(statements, [&](const QString &line) { errors << line; });
    queue.add(batchOf(QStringLiteral("T"), QStringLiteral("Ann"), { 1, 2 }));
    queue.add(batchOf(QStringLiteral("T"), QStringLiteral("Bob"), { 3, 99 }));
    queue.add(batchOf(QStringLiteral("T"), QStringLiteral("Cy"), { 5 }));
    queue.flush();
    // The 99 refuses the joint insert of five rows. Sent again record by record, Ann's and Cy's
    // rows go in, and Bob's are lost whole, the 3 included.
    EXPECT_EQ(errors, QStringList({ "T (Bob): refused\n" }));
    EXPECT_EQ(firstValues(statements.rows[QStringLiteral("T")]), QList<int>({ 1, 2, 5 }));

    // One record alone is named without a second try.
    errors.clear();
    statements.calls.clear();
    queue.add(batchOf(QStringLiteral("T"), QStringLiteral("Dee"), { 99 }));
    queue.flush();
    EXPECT_EQ(errors, QStringList({ "T (Dee): refused\n" }));
    EXPECT_TRUE(statements.calls.isEmpty());
}

TEST(WebInsertQueue, ABatchSentAtOnceFollowsWhatWasGatheredAndSaysWhetherItWent)
{
    webtest::RecordingStatements statements;
    QStringList errors;
    WebInsertQueue queue(statements, [&](const QString &line) { errors << line; });
    queue.add(batchOf(QStringLiteral("T"), QStringLiteral("a"), { 1 }));
    queue.add(batchOf(QStringLiteral("U"), QStringLiteral("b"), { 2 }));
    EXPECT_TRUE(queue.sendNow(batchOf(QStringLiteral("T"), QStringLiteral("c"), { 3, 4 })));
    // The waiting row of T goes ahead of the batch sent at once, which keeps T in order, while the
    // row of U stays gathered.
    EXPECT_EQ(statements.calls, QStringList({ "insert T 1", "insert T 2" }));
    EXPECT_EQ(firstValues(statements.rows[QStringLiteral("T")]), QList<int>({ 1, 3, 4 }));

    statements.refuse = QStringLiteral("V");
    EXPECT_FALSE(queue.sendNow(batchOf(QStringLiteral("V"), QStringLiteral("d"), { 5 })));
    EXPECT_EQ(errors, QStringList({ "V (d): refused\n" }));
    // The row 2 for U is still waiting here; drop() discards it, so the flush has nothing to send.
    queue.drop();
    queue.flush();
    EXPECT_EQ(statements.rows.count(QStringLiteral("U")), 0u);
}

TEST(WebInsertQueue, AGatheredInsertHoldsWholeRecordsWithinOneStatement)
{
    // 18 rows a record, as a practice card's holes: 33 records make 594 rows
    // and the 34th begins the next insert, so that a refused insert (the
    // driver may split a larger one, and keep what went before the refusal)
    // holds only records none of whose rows went.
    webtest::RecordingStatements statements;
    // Belongs to record 33, hole 5 (33 * 100 + 5), in the second insert. That insert holds records
    // 33 and 34, 36 rows; once refused, record 34 still goes in by itself with 18 rows.
    statements.refuseValue = 3305;
    QStringList errors;
    WebInsertQueue queue(statements, [&](const QString &line) { errors << line; });
    QList<int> kept;
    for (int record = 0; record < 35; ++record) {
        WebBatch batch { QStringLiteral("T"), QString::number(record), {} };
        for (int hole = 0; hole < 18; ++hole) {
            batch.rows.push_back(WebRow { record * 100 + hole, QStringLiteral("x") });
            if (record != 33)
                kept << record * 100 + hole;
        }
        queue.add(batch);
    }
    queue.flush();
    EXPECT_EQ(statements.calls, QStringList({ "insert T 594", "insert T 18" }));
    EXPECT_EQ(errors, QStringList({ "T (33): refused\n" }));
    EXPECT_EQ(firstValues(statements.rows[QStringLiteral("T")]), kept);
}
