#pragma once

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace patcher {

// The user's request to stop the run, made on one thread and seen on
// another: downloads waiting on their event loop are aborted through
// `cancelled`, pauses end early through `waitFor`.
class Cancellation : public QObject
{
    Q_OBJECT

public:
    Cancellation() = default;

    // Safe from any thread; only the first call signals.
    void cancel();
    bool isCancelled() const { return flag.load(); }
    // Waits `milliseconds` or until cancelled; true when cancelled.
    bool waitFor(int milliseconds) const;

signals:
    void cancelled();

private:
    std::atomic<bool> flag { false };
    mutable std::mutex mutex;
    mutable std::condition_variable woken;
};

} // namespace patcher
