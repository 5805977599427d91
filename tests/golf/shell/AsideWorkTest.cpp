/*
 * Checks that AsideWork runs its callable on another thread, that take() hands back the result or
 * rethrows the work's exception, and that destroying it waits for the work and lets the captures
 * go.
 */
#include "golf/shell/AsideWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

using golf::AsideWork;

TEST(AsideWork, GivesTheResultOfWorkDoneOnAThreadOfItsOwn)
{
    const std::thread::id caller = std::this_thread::get_id();
    // The result is a unique_ptr, so this also shows that a type that cannot be copied gets
    // through.
    AsideWork work([caller] {
        return std::make_unique<std::string>(std::this_thread::get_id() == caller ? "here" : "aside");
    });
    EXPECT_EQ(*work.take(), "aside");
}

TEST(AsideWork, TakeThrowsWhatTheWorkThrew)
{
    AsideWork work([]() -> int { throw std::runtime_error("no room"); });
    try {
        work.take();
        FAIL() << "take() returned";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "no room");
    }
}

// Work never taken is done, and what it holds let go, by the time its
// AsideWork is gone.
TEST(AsideWork, WorkNeverTakenIsDoneWhenItGoes)
{
    std::atomic<bool> done = false;
    auto held = std::make_shared<int>(7);
    const std::weak_ptr<int> watch = held;
    {
        // Moving held in leaves the lambda its sole owner, so watch expires only when the work
        // lets go.
        AsideWork work([&done, release = std::move(held)]() mutable {
            release.reset();
            done = true;
        });
    }
    EXPECT_TRUE(done);
    EXPECT_TRUE(watch.expired());
}
