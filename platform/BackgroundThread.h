#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace platform {

// The program's one way of doing work away from the user-interface thread
// (a database exchange, a publishing run, a download, a part of a load):
// the work runs on the process's background pool, may report progress and
// check for a cancel through its QPromise, and its end comes back through a
// QFutureWatcher on the owner's thread. The pool is the process's own and
// never queues a job behind another; every future it ran is kept by the
// process's synchronizer, which the program's end waits for.

// Starts `work` on the background pool; its future ends once it has run
// (cancelled or not). The work must not throw.
QFuture<void> runInBackground(std::function<void(QPromise<void> &)> work);

// Work of an owner on the user-interface thread: its progress by signals of
// its own objects (queued to that thread, in the order sent) and its end by
// finished() on this object's thread. The work must not throw.
class BackgroundThread : public QObject
{
    Q_OBJECT
public:
    explicit BackgroundThread(QObject *parent = nullptr);
    // Going while work runs cancels it, as cancel() does.
    ~BackgroundThread() override;

    // The work started last runs and has not been cancelled.
    bool isRunning() const;
    // Cancels the running work: its promise says so (work that checks it
    // stops early) and its finished() does not come. Returns at once.
    void cancel();
    // Waits until the work started last has returned, cancelled or not; a
    // work not cancelled hands its end over at once: finished() comes
    // before wait() returns.
    void wait();
    // As wait(), while this thread handles its events but user input, so
    // that the windows keep painting.
    void waitResponding();

    // Waits until every work of the process has returned, at most
    // `milliseconds`; false when some still run.
    static bool waitForAll(int milliseconds);

signals:
    // The work started last has returned (and was not cancelled).
    void finished();

protected:
    // Runs `work` on the background pool, cancelling any work still
    // running; `collect` runs on this object's thread just before finished().
    void startWork(std::function<void(QPromise<void> &)> work, std::function<void()> collect);

private:
    void handOver();

    QFutureWatcher<void> *watcher = nullptr;
    QFuture<void> last;
    std::function<void()> collectEnd;
};

// Work that ends with a typed outcome (as a rule an enum with its detail
// text): start() it, and once finished() has come, outcome() holds what it
// returned. Work that takes the promise checks promise.isCanceled() between
// its steps.
template <class Outcome> class BackgroundWork : public BackgroundThread
{
public:
    using BackgroundThread::BackgroundThread;

    void start(std::function<Outcome()> work)
    {
        start([work = std::move(work)](QPromise<void> &) { return work(); });
    }
    void start(std::function<Outcome(QPromise<void> &)> work)
    {
        auto slot = std::make_shared<std::optional<Outcome>>();
        startWork([slot, work = std::move(work)](QPromise<void> &promise) { slot->emplace(work(promise)); },
            [this, slot] { last = std::move(*slot); });
    }
    // What the work that finished last returned; only once finished() has
    // come (an outcome need have no default).
    const Outcome &outcome() const { return *last; }

private:
    std::optional<Outcome> last;
};

} // namespace platform
