#pragma once

#include <QObject>
#include <QPointer>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace platform {

// The program's one way of doing slow work (a database exchange, a
// publishing run, a download) away from the user-interface thread: each
// piece of work runs on a thread of its own, reports its progress by
// signals of its own objects (queued to the user-interface thread, in the
// order sent) and its end by finished() on this object's thread. Every
// thread is joined: by wait(), or, for work whose end was dropped (cancel(),
// or this object gone first), by the end of its own run or waitForAll(),
// which the program's end calls. The work must not throw.
class BackgroundThread : public QObject
{
    Q_OBJECT
public:
    explicit BackgroundThread(QObject *parent = nullptr);
    // Going while work runs drops its end, as cancel() does.
    ~BackgroundThread() override;

    // The work started last runs and its end has not been dropped.
    bool isRunning() const;
    // Drops the running work's end: its finished() does not come. Returns at
    // once; the work runs on to its end.
    void cancel();
    // Waits until the work started last has returned and hands its end
    // over at once: finished() comes before wait() returns.
    void wait();

    // Waits until every work of the process has returned, at most
    // `milliseconds`; false when some still run.
    static bool waitForAll(int milliseconds);

signals:
    // The work started last has returned (and was not dropped).
    void finished();

protected:
    // Runs `work` on a new thread, dropping the end of any work still
    // running; `collect` runs on this object's thread just before finished().
    void startWork(std::function<void()> work, std::function<void()> collect);

private:
    void handOver();

    QPointer<QThread> current;
    std::function<void()> collectEnd;
};

// Work that ends with a typed outcome (as a rule an enum with its detail
// text): start() it, and once finished() has come, outcome() holds what it
// returned.
template <class Outcome> class BackgroundWork : public BackgroundThread
{
public:
    using BackgroundThread::BackgroundThread;

    void start(std::function<Outcome()> work)
    {
        auto slot = std::make_shared<std::optional<Outcome>>();
        startWork([slot, work = std::move(work)] { slot->emplace(work()); },
            [this, slot] { last = std::move(**slot); });
    }
    // What the work that finished last returned.
    const Outcome &outcome() const { return last; }

private:
    Outcome last {};
};

} // namespace platform
