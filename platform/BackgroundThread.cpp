#include "platform/BackgroundThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFutureSynchronizer>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace platform {

namespace {

// The process's background pool and the futures it ran, waited for at the
// program's end.
struct Background
{
    Background()
    {
        // Jobs wait on servers, not on the processor: none waits for a
        // free thread.
        pool.setMaxThreadCount(256);
        synchronizer.setCancelOnWait(false);
    }

    QThreadPool pool;
    QMutex lock;
    QFutureSynchronizer<void> synchronizer;
};

Background &background()
{
    static auto *process = new Background;
    return *process;
}

// Out of memory, the future is only left out: the pool's own wait still
// covers it.
void keep(const QFuture<void> &future) noexcept
try {
    Background &process = background();
    const QMutexLocker hold(&process.lock);
    // Futures that have ended are let go, so that the list stays short.
    const QList<QFuture<void>> kept = process.synchronizer.futures();
    process.synchronizer.clearFutures();
    for (const QFuture<void> &earlier : kept) {
        if (!earlier.isFinished())
            process.synchronizer.addFuture(earlier);
    }
    process.synchronizer.addFuture(future);
} catch (...) {
}

// The program's end waits for work whose end was dropped.
void waitAtExit()
{
    if (!BackgroundThread::waitForAll(60000))
        return;
    Background &process = background();
    const QMutexLocker hold(&process.lock);
    process.synchronizer.waitForFinished();
    process.synchronizer.clearFutures();
}

} // namespace

QFuture<void> runInBackground(std::function<void(QPromise<void> &)> work)
{
    static const bool registered = [] {
        qAddPostRoutine(waitAtExit);
        return true;
    }();
    (void)registered;
    // The work's own promise, not the run's: a cancel reaches the work
    // through it, and work cancelled before it began still runs (to find
    // the cancel, or to its end where it never asks).
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    (void)QtConcurrent::run(&background().pool, [promise, work = std::move(work)] {
        work(*promise);
        promise->finish();
    });
    keep(future);
    return future;
}

BackgroundThread::BackgroundThread(QObject *parent)
    : QObject(parent)
{
}

BackgroundThread::~BackgroundThread()
{
    cancel();
}

void BackgroundThread::startWork(std::function<void(QPromise<void> &)> work, std::function<void()> collect)
{
    cancel();
    watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, from = watcher] {
        if (watcher == from)
            handOver();
    });
    collectEnd = std::move(collect);
    last = runInBackground(std::move(work));
    watcher->setFuture(last);
}

void BackgroundThread::handOver()
{
    std::exchange(watcher, nullptr)->deleteLater();
    std::exchange(collectEnd, nullptr)();
    emit finished();
}

bool BackgroundThread::isRunning() const
{
    return watcher != nullptr;
}

void BackgroundThread::cancel()
{
    if (!watcher)
        return;
    last.cancel();
    std::exchange(watcher, nullptr)->deleteLater();
    collectEnd = nullptr;
}

void BackgroundThread::wait()
{
    last.waitForFinished();
    if (watcher)
        handOver();
}

void BackgroundThread::waitResponding()
{
    QEventLoop loop;
    QFutureWatcher<void> ending;
    connect(&ending, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    ending.setFuture(last);
    if (!last.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    wait();
}

bool BackgroundThread::waitForAll(int milliseconds)
{
    // The pool's threads are left parked, not ended as the pool's own wait
    // ends them: a thread still ending while the process exits races the
    // leak check's stop of every thread, which then fails the exit.
    const QDeadlineTimer deadline(milliseconds);
    const QThreadPool &pool = background().pool;
    while (pool.activeThreadCount() > 0) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}

} // namespace platform

#include "moc_BackgroundThread.cpp"
