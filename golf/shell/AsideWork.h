#pragma once

#include <exception>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

namespace golf {

// Work done on a thread of its own while the caller goes on. take() waits
// for it and gives its result, or throws what the work threw; the thread
// is joined when this goes. Where no thread can be started, the work is
// done at once, in the constructor.
//
// Not on the background pool (platform/BackgroundThread.h): a load must
// survive running out of memory, and the pool's threads allocate for their
// own bookkeeping after each job, where a failure would end the process.
template <class Work> class AsideWork
{
public:
    using Result = std::invoke_result_t<Work &>;

    explicit AsideWork(Work work)
        : work(std::move(work))
    {
        try {
            worker = std::thread([this] { run(); });
        } catch (...) {
            run();
        }
    }
    ~AsideWork()
    {
        if (worker.joinable())
            worker.join();
    }
    AsideWork(const AsideWork &) = delete;
    AsideWork &operator=(const AsideWork &) = delete;

    // Once only.
    Result take()
    {
        if (worker.joinable())
            worker.join();
        if (failure)
            std::rethrow_exception(failure);
        if constexpr (!std::is_void_v<Result>)
            return std::move(*result);
    }

private:
    struct Nothing
    {
    };
    using Stored = std::conditional_t<std::is_void_v<Result>, Nothing, Result>;

    void run() noexcept
    {
        try {
            if constexpr (std::is_void_v<Result>)
                work();
            else
                result.emplace(work());
        } catch (...) {
            failure = std::current_exception();
        }
    }

    Work work;
    std::optional<Stored> result;
    std::exception_ptr failure;
    std::thread worker; // last: started once the rest is in place
};

} // namespace golf
