#include "golf/online/CourseDatabaseWork.h"

#include <QCoreApplication>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace golf {

namespace {

// The exchange threads still running in the process.
struct RunningThreads
{
    std::mutex lock;
    std::condition_variable changed;
    int count = 0;
};

RunningThreads &runningThreads()
{
    static RunningThreads *threads = new RunningThreads;
    return *threads;
}

void waitAtExit()
{
    CourseDatabaseWork::waitForAll(60000);
}

} // namespace

// What the thread and the user-interface side share: the thread only keeps
// it alive; its fields are read and written on the user-interface side.
struct CourseDatabaseWork::Ticket
{
    std::function<void(std::any)> done;
};

CourseDatabaseWork::CourseDatabaseWork(QObject *parent)
    : QObject(parent)
{
    static const bool registered = [] {
        qAddPostRoutine(waitAtExit);
        return true;
    }();
    (void)registered;
}

CourseDatabaseWork::~CourseDatabaseWork()
{
    if (current)
        current->done = nullptr;
}

void CourseDatabaseWork::start(std::function<std::any()> work, std::function<void(std::any)> done)
{
    cancel();
    auto ticket = std::make_shared<Ticket>();
    ticket->done = [this, done = std::move(done)](std::any result) {
        current.reset();
        done(std::move(result));
        emit ended();
    };
    current = ticket;
    QObject *home = QCoreApplication::instance();
    {
        RunningThreads &threads = runningThreads();
        const std::lock_guard<std::mutex> hold(threads.lock);
        ++threads.count;
    }
    std::thread([work = std::move(work), ticket, home]() mutable {
        std::any result;
        try {
            result = work();
        } catch (...) {
            result.reset();
        }
        work = nullptr;
        if (home) {
            QMetaObject::invokeMethod(
                home,
                [ticket, result = std::move(result)]() mutable {
                    // Cancelled or gone: the ticket has lost its receiver.
                    if (std::function<void(std::any)> done = std::exchange(ticket->done, nullptr))
                        done(std::move(result));
                },
                Qt::QueuedConnection);
        }
        ticket.reset();
        RunningThreads &threads = runningThreads();
        const std::lock_guard<std::mutex> hold(threads.lock);
        --threads.count;
        threads.changed.notify_all();
    }).detach();
}

void CourseDatabaseWork::cancel()
{
    if (!current)
        return;
    current->done = nullptr;
    current.reset();
    emit ended();
}

bool CourseDatabaseWork::isRunning() const
{
    return current && current->done;
}

bool CourseDatabaseWork::waitForAll(int milliseconds)
{
    RunningThreads &threads = runningThreads();
    std::unique_lock<std::mutex> hold(threads.lock);
    return threads.changed.wait_for(
        hold, std::chrono::milliseconds(milliseconds), [&threads] { return threads.count == 0; });
}

} // namespace golf
