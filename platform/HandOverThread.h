#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {

// A thread of its own that does some work with each item handed over to
// it, one at a time: a hand-over waits while the item before is in hand,
// and allocates nothing. Going, it finishes the item in hand and joins.
// The work must not throw.
template <class Item> class HandOverThread
{
public:
    // Where no thread can be started, isRunning() is false and nothing may
    // be handed over. Throws std::bad_alloc.
    explicit HandOverThread(std::function<void(Item &)> work)
        : work(std::move(work))
    {
        try {
            worker = std::thread([this] { run(); });
        } catch (const std::system_error &) {
        }
    }
    ~HandOverThread()
    {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        if (worker.joinable())
            worker.join();
    }
    HandOverThread(const HandOverThread &) = delete;
    HandOverThread &operator=(const HandOverThread &) = delete;

    bool isRunning() const { return worker.joinable(); }

    void handOver(Item item)
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !inHand; });
        inHand.emplace(std::move(item));
        lock.unlock();
        changed.notify_all();
    }
    // Waits until the item in hand is done with; what the work did is then
    // seen here.
    void waitIdle()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !inHand; });
    }

private:
    void run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return stopping || inHand; });
            if (!inHand)
                return;
            // A hand-over leaves the item alone while it is in hand.
            lock.unlock();
            work(*inHand);
            lock.lock();
            inHand.reset();
            changed.notify_all();
        }
    }

    std::function<void(Item &)> work;
    std::mutex mutex;
    std::condition_variable changed; // an item, its end, or the stop
    std::optional<Item> inHand;
    bool stopping = false;
    std::thread worker; // last: started once the rest is in place
};

} // namespace platform
