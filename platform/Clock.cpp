#include "platform/Clock.h"

#include <QDateTime>

#include <atomic>
#include <limits>

namespace platform {

namespace {

// Read from the background pool too; the lowest value stands for none.
constexpr qint64 SystemClock = std::numeric_limits<qint64>::min();
std::atomic<qint64> fixedTime { SystemClock };

} // namespace

qint64 currentMSecsSinceEpoch()
{
    const qint64 fixed = fixedTime.load(std::memory_order_relaxed);
    return fixed == SystemClock ? QDateTime::currentMSecsSinceEpoch() : fixed;
}

void setFixedTime(std::optional<qint64> msecsSinceEpoch)
{
    fixedTime.store(msecsSinceEpoch.value_or(SystemClock), std::memory_order_relaxed);
}

} // namespace platform
