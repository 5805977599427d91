/*
 * Runs queued tasks on one worker thread, with the state both threads share kept under one mutex.
 * queue() adds tasks and waits when the backlog is too heavy; loop() takes them out, runs each
 * with the mutex released and then gives its rows back. An exception from a task stays in
 * `failure` until call() rethrows it.
 */
#include "golf/online/WebSendingThread.h"

#include <algorithm>

namespace golf {

WebSendingThread::WebSendingThread(qint64 most)
    : capacity(most)
    , wakeRows(std::max<qint64>(most / 4, 1))
    , thread([this] { loop(); })
{
}

WebSendingThread::~WebSendingThread()
{
    {
        const std::lock_guard lock(mutex);
        ending = true;
    }
    queued.notify_one();
    thread.join();
}

void WebSendingThread::post(std::function<void()> task, qint64 rows)
{
    queue(std::move(task), rows, false);
}

void WebSendingThread::queue(std::function<void()> task, qint64 rows, bool awaited)
{
    std::unique_lock lock(mutex);
    // An empty queue takes a task of any weight, so one heavier than the capacity cannot wait for
    // ever. With a capacity of 100 and 80 rows waiting, a task of 30 waits until 50 or fewer are
    // left or no task is queued.
    if (!tasks.empty() && waitingRows + rows > capacity) {
        full = true;
        hurry = true;
        if (idle)
            queued.notify_one();
        room.wait(lock, [&] { return !full; });
    }
    tasks.push_back({ std::move(task), rows });
    waitingRows += rows;
    hurry = hurry || awaited;
    if (idle && (hurry || waitingRows >= wakeRows))
        queued.notify_one();
}

void WebSendingThread::loop()
{
    std::unique_lock lock(mutex);
    for (;;) {
        if (tasks.empty()) {
            hurry = false;
            idle = true;
            queued.wait(
                lock, [&] { return ending || (!tasks.empty() && (hurry || waitingRows >= wakeRows)); });
            idle = false;
        }
        if (tasks.empty())
            return;
        Task task = std::move(tasks.front());
        tasks.pop_front();
        lock.unlock();
        try {
            task.run();
        } catch (...) {
            const std::lock_guard failed(mutex);
            // Only the first exception is kept; the tasks after it still run.
            if (!failure)
                failure = std::current_exception();
        }
        // The task's captures go before its room is given back.
        task.run = nullptr;
        lock.lock();
        waitingRows -= task.rows;
        if (full && (tasks.empty() || waitingRows <= capacity / 2)) {
            full = false;
            room.notify_one();
        }
    }
}

void WebSendingThread::rethrowPending()
{
    std::exception_ptr pending;
    {
        const std::lock_guard lock(mutex);
        std::swap(pending, failure);
    }
    if (pending)
        std::rethrow_exception(pending);
}

} // namespace golf
