// Work in the background: its outcome comes back on the owner's thread, a
// cancelled work stops where it checks its promise and its end never
// arrives, and every work is waited for.

#include "platform/BackgroundThread.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QString>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

enum class Ending { None, Done, Failed };

struct Outcome
{
    Ending ending = Ending::None;
    QString detail;
};

// Counts the ends handed over and keeps the thread each was handed on.
struct Ends
{
    explicit Ends(platform::BackgroundWork<Outcome> &work)
    {
        QObject::connect(&work, &platform::BackgroundThread::finished, [this, &work] {
            ++count;
            seen = work.outcome();
            onOwnersThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        });
    }
    int count = 0;
    Outcome seen;
    bool onOwnersThread = false;
};

// Work that waits until it is let go, then ends with `outcome`.
std::function<Outcome()> heldWork(QSemaphore &release, Outcome outcome, std::atomic<bool> *ran = nullptr)
{
    return [&release, outcome, ran] {
        release.acquire();
        if (ran)
            *ran = true;
        return outcome;
    };
}

} // namespace

TEST(BackgroundWork, TheOutcomeComesBackOnTheOwnersThreadFromAnotherThread)
{
    platform::BackgroundWork<Outcome> work;
    Ends ends(work);
    QThread *ranOn = nullptr;
    work.start([&ranOn] {
        ranOn = QThread::currentThread();
        return Outcome { Ending::Failed, QStringLiteral("refused") };
    });
    EXPECT_TRUE(work.isRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends.count == 1; }));
    EXPECT_NE(ranOn, QCoreApplication::instance()->thread());
    EXPECT_TRUE(ends.onOwnersThread);
    EXPECT_EQ(ends.seen.ending, Ending::Failed);
    EXPECT_EQ(ends.seen.detail, QStringLiteral("refused"));
    EXPECT_FALSE(work.isRunning());
    EXPECT_TRUE(platform::BackgroundThread::waitForAll(20000));
    // The wait ends the work, not the pool's thread: a thread ending as the
    // process exits would race the leak check.
    EXPECT_TRUE(ranOn->isRunning());
}

TEST(BackgroundWork, ADroppedEndNeverArrivesAndTheNextWorkIsTheOneHandedBack)
{
    // Dropped by cancel(), or by starting the next work over it.
    for (const bool restarted : { false, true }) {
        platform::BackgroundWork<Outcome> work;
        Ends ends(work);
        QSemaphore release;
        std::atomic<bool> ran { false };
        work.start(heldWork(release, Outcome { Ending::Failed, QStringLiteral("late") }, &ran));
        if (restarted)
            work.start([] { return Outcome { Ending::Done, QStringLiteral("next") }; });
        else
            work.cancel();
        EXPECT_EQ(work.isRunning(), restarted);
        release.release();
        ASSERT_TRUE(platform::BackgroundThread::waitForAll(20000));
        EXPECT_TRUE(ran);
        QCoreApplication::processEvents();
        if (restarted) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return ends.count == 1; }));
            EXPECT_EQ(ends.seen.detail, QStringLiteral("next"));
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(ends.count, restarted ? 1 : 0);
        EXPECT_FALSE(work.isRunning());
    }
}

TEST(BackgroundWork, WorkWhoseOwnerWentRunsToItsEndAndIsJoined)
{
    QSemaphore release;
    std::atomic<bool> ran { false };
    {
        platform::BackgroundWork<Outcome> work;
        work.start(heldWork(release, Outcome { Ending::Done, QString() }, &ran));
    }
    EXPECT_FALSE(platform::BackgroundThread::waitForAll(0));
    release.release();
    EXPECT_TRUE(platform::BackgroundThread::waitForAll(20000));
    EXPECT_TRUE(ran);
    QCoreApplication::processEvents();
}

TEST(BackgroundWork, WaitJoinsTheWorkAndHandsItsEndOverOnce)
{
    platform::BackgroundWork<Outcome> work;
    Ends ends(work);
    QSemaphore release;
    std::atomic<bool> ran { false };
    work.start(heldWork(release, Outcome { Ending::Done, QStringLiteral("joined") }, &ran));
    release.release();
    work.wait();
    EXPECT_TRUE(ran);
    EXPECT_EQ(ends.count, 1);
    EXPECT_TRUE(ends.onOwnersThread);
    EXPECT_EQ(ends.seen.detail, QStringLiteral("joined"));
    EXPECT_FALSE(work.isRunning());
    // The thread's own end, queued meanwhile, hands nothing over again.
    ASSERT_TRUE(platform::BackgroundThread::waitForAll(20000));
    QCoreApplication::processEvents();
    EXPECT_EQ(ends.count, 1);
}

TEST(BackgroundWork, CancelStopsWorkThatChecksItsPromiseBeforeItsRemainingSteps)
{
    for (const bool cancelled : { true, false }) {
        SCOPED_TRACE(cancelled ? "cancelled" : "run to its end");
        platform::BackgroundWork<Outcome> work;
        Ends ends(work);
        QSemaphore reached;
        QSemaphore release;
        std::atomic<int> steps { 0 };
        work.start([&](QPromise<void> &promise) {
            for (int step = 0; step < 5; ++step) {
                if (promise.isCanceled())
                    return Outcome { Ending::Failed, QStringLiteral("stopped") };
                ++steps;
                if (step == 1) {
                    reached.release();
                    release.acquire();
                }
            }
            return Outcome { Ending::Done, QStringLiteral("all steps") };
        });
        reached.acquire();
        if (cancelled)
            work.cancel();
        release.release();
        // Waits for a cancelled work as well.
        work.wait();
        EXPECT_EQ(steps, cancelled ? 2 : 5);
        QCoreApplication::processEvents();
        EXPECT_EQ(ends.count, cancelled ? 0 : 1);
        if (!cancelled) {
            EXPECT_EQ(ends.seen.detail, QStringLiteral("all steps"));
        }
        EXPECT_FALSE(work.isRunning());
    }
}

TEST(BackgroundWork, WaitingRespondingHandlesTheOwnersEventsUntilTheEndIsHandedOver)
{
    platform::BackgroundWork<Outcome> work;
    Ends ends(work);
    QSemaphore release;
    // The work ends only once the owner's thread has handled a timer's event.
    work.start([&release] {
        const bool let = release.tryAcquire(1, 20000);
        return Outcome { let ? Ending::Done : Ending::Failed, QString() };
    });
    QTimer::singleShot(0, [&release] { release.release(); });
    work.waitResponding();
    EXPECT_EQ(ends.count, 1);
    EXPECT_EQ(ends.seen.ending, Ending::Done);
    EXPECT_FALSE(work.isRunning());
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
