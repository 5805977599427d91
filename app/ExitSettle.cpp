#include "app/ExitSettle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QThread>

#include <sys/syscall.h>

#include <chrono>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FV_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define FV_LEAK_CHECK 1
#endif

namespace app {

namespace {

#ifdef FV_LEAK_CHECK
// True when every thread but this one waits in a system call: parked, not
// on its way out (a thread still running its last destructors reads
// "running"; one in exit has nothing left to stop).
bool othersParked(QStringList *seen)
{
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QStringList tasks
        = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    const bool same = tasks == *seen;
    *seen = tasks;
    for (const QString &task : tasks) {
        if (task == self)
            continue;
        QFile state(QStringLiteral("/proc/self/task/%1/syscall").arg(task));
        if (!state.open(QIODevice::ReadOnly))
            continue; // gone meanwhile
        const QByteArray call = state.readLine().trimmed();
        const QByteArray number = call.left(call.indexOf(' '));
        if (call.isEmpty() || call == "running" || number == QByteArray::number(SYS_exit)
            || number == QByteArray::number(SYS_exit_group))
            return false;
    }
    return same;
}

// Runs before the leak check's own handler, registered before main: waits
// until the other threads have stayed parked for a while, at most three
// seconds.
void settle()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(3);
    QStringList seen;
    int parkedPolls = 0;
    while (parkedPolls < 5 && Clock::now() < giveUp) {
        parkedPolls = othersParked(&seen) ? parkedPolls + 1 : 0;
        if (parkedPolls < 5)
            QThread::msleep(5);
    }
}
#endif

} // namespace

void settleThreadsAtExit()
{
#ifdef FV_LEAK_CHECK
    std::atexit(settle);
#endif
}

} // namespace app
