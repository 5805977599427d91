/*
 * Destroys finished object readers on a background thread: release() stops a reader's reading
 * ahead and hands it over, and the thread's callback resets it.
 */
#include "golf/shell/ReaderRelease.h"

namespace golf {

ReaderRelease::ReaderRelease()
    : thread([](std::unique_ptr<platform::objstream::ObjectReader> &reader) { reader.reset(); })
{
}

ReaderRelease &ReaderRelease::instance()
{
    static ReaderRelease release;
    return release;
}

void ReaderRelease::release(std::unique_ptr<platform::objstream::ObjectReader> reader) noexcept
{
    // Without a running thread, the by-value parameter destroys the reader with this call.
    if (!reader || !thread.isRunning())
        return;
    reader->stopReadingAhead();
    thread.handOver(std::move(reader));
}

void ReaderRelease::waitIdle() noexcept
{
    if (thread.isRunning())
        thread.waitIdle();
}

} // namespace golf
