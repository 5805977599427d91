#include "golf/model/RecordRevision.h"

#include <atomic>

namespace golf {

namespace {

// Lists are built and changed on more than one thread (a load reads aside).
std::atomic<quint64> recordRevisionLast { 0 };
std::atomic<quint64> recordRevisionOwners { 0 };

} // namespace

quint64 RecordRevision::next()
{
    return recordRevisionLast.fetch_add(1, std::memory_order_relaxed) + 1;
}

quint64 RecordRevision::cardOwners()
{
    return recordRevisionOwners.load(std::memory_order_relaxed);
}

void RecordRevision::cardOwnerChanged()
{
    recordRevisionOwners.store(next(), std::memory_order_relaxed);
}

} // namespace golf
