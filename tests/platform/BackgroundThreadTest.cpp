// Work on a thread of its own: its outcome comes back on the owner's thread,
// a dropped end never arrives, and every thread is joined.

#include "platform/BackgroundThread.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QString>
#include <QTest>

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

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
