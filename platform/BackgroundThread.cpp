#include "platform/BackgroundThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

namespace platform {

namespace {

// The threads of the process not yet joined, each let go on the thread it
// was started from once joined.
struct StartedThreads
{
    QMutex lock;
    QList<QThread *> threads;
};

StartedThreads &startedThreads()
{
    static auto *started = new StartedThreads;
    return *started;
}

QList<QThread *> unjoined()
{
    StartedThreads &started = startedThreads();
    const QMutexLocker hold(&started.lock);
    return started.threads;
}

void forget(QThread *thread)
{
    StartedThreads &started = startedThreads();
    const QMutexLocker hold(&started.lock);
    started.threads.removeOne(thread);
}

// The program's end waits for work whose end was dropped; threads whose
// letting go the ended event loop no longer brings go here.
void joinAtExit()
{
    BackgroundThread::waitForAll(60000);
    for (QThread *thread : unjoined()) {
        if (thread->isFinished()) {
            forget(thread);
            delete thread;
        }
    }
}

} // namespace

BackgroundThread::BackgroundThread(QObject *parent)
    : QObject(parent)
{
    static const bool registered = [] {
        qAddPostRoutine(joinAtExit);
        return true;
    }();
    (void)registered;
}

BackgroundThread::~BackgroundThread() = default;

void BackgroundThread::startWork(std::function<void()> work, std::function<void()> collect)
{
    cancel();
    QThread *thread = QThread::create(std::move(work));
    {
        StartedThreads &started = startedThreads();
        const QMutexLocker hold(&started.lock);
        started.threads.append(thread);
    }
    // Both handlers run queued on this side, in this order.
    connect(thread, &QThread::finished, thread, [thread] {
        thread->wait();
        forget(thread);
        thread->deleteLater();
    });
    connect(thread, &QThread::finished, this, [this, thread] {
        if (current == thread)
            handOver();
    });
    current = thread;
    collectEnd = std::move(collect);
    thread->start();
}

void BackgroundThread::handOver()
{
    current = nullptr;
    std::exchange(collectEnd, nullptr)();
    emit finished();
}

bool BackgroundThread::isRunning() const
{
    return !current.isNull();
}

void BackgroundThread::cancel()
{
    current = nullptr;
    collectEnd = nullptr;
}

void BackgroundThread::wait()
{
    if (!current)
        return;
    current->wait();
    handOver();
}

bool BackgroundThread::waitForAll(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    for (QThread *thread : unjoined()) {
        if (!thread->wait(deadline))
            return false;
    }
    return true;
}

} // namespace platform
