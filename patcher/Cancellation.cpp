/*
 * Turns one cancel request into two wake-ups: the condition variable for threads in waitFor(), and
 * the signal for event loops.
 */
#include "patcher/Cancellation.h"

#include <chrono>

namespace patcher {

void Cancellation::cancel()
{
    {
        // The flag changes under the mutex, so a waiter cannot test it, miss the change and then
        // sleep through the notification. The lock is released before signalling, so slots run
        // without it.
        const std::lock_guard<std::mutex> hold(mutex);
        if (flag.exchange(true))
            return;
    }
    woken.notify_all();
    emit cancelled();
}

bool Cancellation::waitFor(int milliseconds) const
{
    std::unique_lock<std::mutex> hold(mutex);
    return woken.wait_for(hold, std::chrono::milliseconds(milliseconds), [this] { return flag.load(); });
}

} // namespace patcher

#include "moc_Cancellation.cpp"
