// The run's sending thread: the statements go in order while the next rows
// are built, and a cancel, a refused gathered insert or a lost connection
// behaves as when each statement was sent at once, with later statements
// waiting their turn behind it.

#include "WebFakes.h"
#include "WebSociety.h"

#include "golf/model/GolfPlayerList.h"
#include "golf/online/WebSendingThread.h"
#include "golf/online/WebSiteCreate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

using namespace golf;

namespace websendingtest {

const QString playerStatus = QStringLiteral("Creating Player Profile... ");
const QString holeStats = QStringLiteral("WEBPLAYERHOLESTATS");

// Holds the sending thread at its first insert into `table` until the run
// has shown `players` player profiles, so that their statements wait behind
// that insert; the run is cancelled at `cancelAt` players when given.
class PlayerGate
{
public:
    PlayerGate(webtest::RecordingProgress &progress, webtest::RecordingStatements &statements,
        const QString &table, int players, int cancelAt = 0)
    {
        progress.onStatus = [this, &progress, cancelAt](const QString &text) {
            if (!text.startsWith(playerStatus))
                return;
            const std::lock_guard lock(mutex);
            if (++shown == cancelAt)
                progress.interrupt = true;
            changed.notify_all();
        };
        statements.onInsert = [this, table, players](const QString &to) {
            if (to != table || held)
                return;
            held = true;
            std::unique_lock lock(mutex);
            openedBehind = changed.wait_for(lock, std::chrono::seconds(30), [&] { return shown >= players; });
        };
    }

    int players() const
    {
        const std::lock_guard lock(mutex);
        return shown;
    }

    bool held = false;
    bool openedBehind = false;

private:
    mutable std::mutex mutex;
    std::condition_variable changed;
    int shown = 0;
};

QStringList namesIn(const WebRows &rows)
{
    QStringList names;
    for (const WebRow &row : rows)
        names << row[0].toString();
    return names;
}

} // namespace websendingtest

using namespace websendingtest;

TEST(WebSendingThread, RunsItsTasksInOrderWithinItsRoomAndGivesResults)
{
    std::vector<int> done;
    std::atomic<int> finished { 0 };
    int mostWaiting = 0;
    {
        WebSendingThread sender(10);
        for (int i = 0; i < 500; ++i) {
            sender.post(
                [&, i] {
                    done.push_back(i);
                    ++finished;
                },
                i == 250 ? 50 : 1);
            mostWaiting = std::max(mostWaiting, i + 1 - finished.load());
        }
        EXPECT_EQ(sender.call<int>([&] { return int(done.size()); }), 500);
        // A task's failure comes back at the next call, once.
        sender.post([] { throw std::runtime_error("no rows"); });
        sender.post([&] { done.push_back(500); });
        EXPECT_THROW(sender.call<int>([] { return 0; }), std::runtime_error);
        EXPECT_EQ(sender.call<int>([&] { return int(done.size()); }), 501);
        sender.post([&] { done.push_back(501); });
    }
    // The room is 10 rows; the task of 50 waited for an empty queue.
    EXPECT_LE(mostWaiting, 10);
    ASSERT_EQ(done.size(), 502u);
    for (int i = 0; i < 502; ++i)
        ASSERT_EQ(done[std::size_t(i)], i);
}

TEST(WebSiteCreate, ARefusedGatheredInsertNamesItsRecordWhileLaterStatementsWait)
{
    const auto file = webtest::bigCompetition(405);
    const QString refused = file->getPlayerList()->items()[4]->getFullName(true);
    webtest::RecordingProgress plainProgress;
    webtest::RecordingStatements plain;
    webtest::RecordedRun(*file, plainProgress, &plain).run();
    ASSERT_EQ(plainProgress.status(), QStringLiteral("Complete (no errors)"));

    webtest::RecordingProgress progress;
    webtest::RecordingStatements statements;
    statements.refuseRow
        = [&](const QString &table, const WebRow &row) { return table == holeStats && row[0] == refused; };
    // The first 600 rows are those of 20 players; 20 more wait behind them.
    PlayerGate gate(progress, statements, holeStats, 40);
    webtest::RecordedRun(*file, progress, &statements).run();
    EXPECT_TRUE(gate.held && gate.openedBehind);

    EXPECT_EQ(progress.status(), QStringLiteral("Complete (with errors)"));
    EXPECT_EQ(progress.errors(), QStringLiteral("%1 (%2): refused\n").arg(holeStats, refused));
    EXPECT_EQ(statements.calls.back(), QStringLiteral("commit"));
    // Everything else went, in the order of a plain run.
    for (const auto &[table, rows] : plain.rows) {
        if (table != holeStats)
            EXPECT_EQ(statements.rows[table], rows) << table.toStdString();
    }
    QStringList expected = namesIn(plain.rows[holeStats]);
    expected.removeAll(refused);
    EXPECT_EQ(namesIn(statements.rows[holeStats]), expected);
}

TEST(WebSiteCreate, CancelWithStatementsWaitingSendsThemAndRollsBack)
{
    const auto file = webtest::bigCompetition(405);
    webtest::RecordingProgress progress;
    webtest::RecordingStatements statements;
    PlayerGate gate(progress, statements, holeStats, 40, 40);
    webtest::RecordedRun(*file, progress, &statements).run();
    EXPECT_TRUE(gate.held && gate.openedBehind);

    // The 40th player is finished, as when each statement went at once.
    EXPECT_EQ(gate.players(), 40);
    EXPECT_EQ(statements.rows[QStringLiteral("WEBPLAYER")].size(), 40u);
    EXPECT_EQ(statements.rows[holeStats].size(), 40u * 30u);
    EXPECT_FALSE(statements.calls.contains(QStringLiteral("commit")));
    EXPECT_FALSE(statements.calls.contains(QStringLiteral("empty WEBCOURSE")));
    EXPECT_EQ(statements.calls.back(), QStringLiteral("rollback"));
    EXPECT_EQ(progress.status(), QStringLiteral("Interrupted transfer"));
}

TEST(WebSiteCreate, ALostConnectionWithStatementsWaitingStopsTheRun)
{
    const auto file = webtest::bigCompetition(405);
    webtest::RecordingProgress progress;
    webtest::RecordingStatements statements;
    statements.loseAt = holeStats;
    PlayerGate gate(progress, statements, holeStats, 40);
    webtest::RecordedRun(*file, progress, &statements).run();
    EXPECT_TRUE(gate.held && gate.openedBehind);

    EXPECT_EQ(progress.status(), QStringLiteral("Complete (with errors)"));
    const QString errors = progress.errors();
    EXPECT_TRUE(errors.endsWith(
        QStringLiteral("The connection to the FairvaleWeb account was lost; nothing was changed\n")))
        << errors.toStdString();
    // The statement cut off is named once; those waiting behind it never go.
    EXPECT_EQ(errors.count(QStringLiteral("\n")), 2) << errors.toStdString();
    EXPECT_TRUE(errors.startsWith(holeStats + QStringLiteral(" (")));
    EXPECT_EQ(statements.rows.count(holeStats), 0u);
    EXPECT_FALSE(statements.calls.contains(QStringLiteral("commit")));
    EXPECT_FALSE(statements.calls.contains(QStringLiteral("rollback")));
    EXPECT_FALSE(statements.calls.contains(QStringLiteral("empty WEBCOURSE")));
    // The building stops soon after: no more than the room's worth of
    // players beyond those it had shown.
    EXPECT_LT(gate.players(), 150);
    QStringList totals;
    for (const QString &entry : progress.log()) {
        if (entry.startsWith(QStringLiteral("total: ")))
            totals << entry;
    }
    EXPECT_EQ(totals, QStringList({ "total: 0", "total: 20", "total: 30", "total: 40", "total: 100" }));
}
