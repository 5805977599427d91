#pragma once

#include <QObject>

#include <any>
#include <functional>
#include <memory>

namespace golf {

// One exchange with the course database at a time, away from the
// user-interface thread: the work runs on a thread of its own (with its own
// connection, made by the work) and holds nothing of the screen; its result
// comes back to this object's thread, where `done` runs, unless the
// exchange was cancelled or this object has gone first, when the late
// result is dropped. Cancelling returns at once.
class CourseDatabaseWork : public QObject
{
    Q_OBJECT
public:
    explicit CourseDatabaseWork(QObject *parent = nullptr);
    ~CourseDatabaseWork() override;

    // Starts `work`, cancelling any exchange still running.
    void start(std::function<std::any()> work, std::function<void(std::any)> done);
    // Drops the running exchange's result; nothing when none runs.
    void cancel();
    bool isRunning() const;

    // Waits until every exchange thread of the process has ended, at most
    // `milliseconds`; false when some still run. The program's end waits
    // for them too.
    static bool waitForAll(int milliseconds);

signals:
    // The exchange ended: its result was handed over, or it was cancelled.
    void ended();

private:
    struct Ticket;
    std::shared_ptr<Ticket> current;
};

} // namespace golf
