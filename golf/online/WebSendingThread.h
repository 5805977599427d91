#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace golf {

// The thread of a publishing run that talks to the web account while the
// run goes on building rows: it runs the tasks it is given one after another,
// in the order given. The tasks waiting weigh at most `capacity` rows
// (always at least one task), so a run that gets ahead waits for room rather
// than holding the whole file's rows; it waits until half the room is free.
// An idle sending thread is woken only for a quarter of the room's rows, a
// call, or a run short of room, so that the two threads do not wake each
// other for every task: on a busy machine each wake costs a wait for a CPU.
class WebSendingThread
{
public:
    explicit WebSendingThread(qint64 capacity);
    // Runs what is queued, then ends the thread.
    ~WebSendingThread();
    WebSendingThread(const WebSendingThread &) = delete;
    WebSendingThread &operator=(const WebSendingThread &) = delete;

    // Queues `task`, which carries `rows`; returns once there is room.
    void post(std::function<void()> task, qint64 rows = 0);
    // Runs `task` after everything queued and gives its result; a task
    // queued before it that threw rethrows here.
    template <typename Result> Result call(std::function<Result()> task)
    {
        auto job = std::make_shared<std::packaged_task<Result()>>(std::move(task));
        std::future<Result> result = job->get_future();
        queue([job] { (*job)(); }, 0, true);
        result.wait();
        rethrowPending();
        return result.get();
    }

private:
    struct Task
    {
        std::function<void()> run;
        qint64 rows = 0;
    };

    void queue(std::function<void()> task, qint64 rows, bool awaited);
    void loop();
    void rethrowPending();

    const qint64 capacity;
    const qint64 wakeRows;
    std::mutex mutex;
    // Tasks came, or the end; room was made.
    std::condition_variable queued;
    std::condition_variable room;
    bool idle = false;
    bool full = false;
    // A call waits, or the run waits for room: no waiting for more rows.
    bool hurry = false;
    std::deque<Task> tasks;
    qint64 waitingRows = 0;
    bool ending = false;
    std::exception_ptr failure;
    std::thread thread;
};

} // namespace golf
