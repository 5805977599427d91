#include "app/ExitSettle.h"

#include <QDir>
#include <QThread>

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
qsizetype threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Runs before the leak check's own handler, registered before main: waits
// until no thread has ended for a while, at most two seconds.
void settle()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(2);
    qsizetype count = threadCount();
    Clock::time_point steadySince = Clock::now();
    while (Clock::now() < giveUp && Clock::now() - steadySince < std::chrono::milliseconds(100)) {
        QThread::msleep(10);
        if (const qsizetype now = threadCount(); now != count) {
            count = now;
            steadySince = Clock::now();
        }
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
