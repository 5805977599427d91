#pragma once

#include "platform/HandOverThread.h"
#include "platform/objstream/ObjectReader.h"

#include <memory>

namespace golf {

// Lets finished readers go on a thread of its own, one at a time. The
// tables of a large data file's reader (a handle for every object, each
// holding its object) take some tens of milliseconds to free, which a load
// need not wait for. The end of the process waits for the reader in hand.
class ReaderRelease
{
public:
    // The process's release, its thread started at the first call. Throws
    // std::bad_alloc; where no thread can be started, readers go at once.
    static ReaderRelease &instance();

    // Takes the reader and lets it go aside, its reading ahead stopped
    // first, so that its device may go before it; allocates nothing (it
    // waits while the reader before is in hand).
    void release(std::unique_ptr<platform::objstream::ObjectReader> reader) noexcept;
    // Waits until the reader in hand is gone.
    void waitIdle() noexcept;

private:
    ReaderRelease();

    platform::HandOverThread<std::unique_ptr<platform::objstream::ObjectReader>> thread;
};

} // namespace golf
