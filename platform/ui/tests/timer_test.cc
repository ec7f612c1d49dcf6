/*
 * Runs timers on the driver's clock, which moves only when a test advances it, so the exact time
 * and order of every call can be compared. Handlers append their name and the ticks since the
 * fixture's start to a shared list. The last test has no driver and lets the system clock run a
 * timer inside the application's event loop.
 */
#include "platform/ui/timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

using Calls = std::vector<std::pair<std::string, std::uint64_t>>;

// The order of the members matters: `start_` is read after the driver is built, so that it and the
// handlers take their time from the same clock.
class TimerTest : public ::testing::Test {
protected:
    // A timer of `milliseconds` that notes its name and the clock's time.
    std::unique_ptr<svl::Timer> MakeTimer(std::string name, std::uint32_t milliseconds) {
        auto timer = std::make_unique<svl::Timer>();
        timer->SetTimeout(milliseconds);
        // The name is copied into the handler, because the parameter is gone by the time the timer
        // calls.
        timer->SetTimeoutHdl([this, name](void*) {
            calls_.emplace_back(name, svl::GetSystemTicks() - start_);
            return 0L;
        });
        return timer;
    }

    svl::Application application_;
    svl::testing::UiDriver driver_;
    std::uint64_t start_ = svl::GetSystemTicks();
    Calls calls_;
};

TEST_F(TimerTest, ATimerCallsEveryTimeoutInClockOrderUntilStopped) {
    auto caret = MakeTimer("caret", 600);
    auto pointer = MakeTimer("pointer", 200);
    caret->Start();
    pointer->Start();
    // One millisecond short of the caret's first timeout, so only the pointer has called.
    driver_.AdvanceClock(599);
    EXPECT_EQ(calls_, (Calls{{"pointer", 200}, {"pointer", 400}}));
    calls_.clear();
    // 599 + 601 = 1200. At 600 and at 1200 both timers are due, and the caret, which was started
    // first, calls first.
    driver_.AdvanceClock(601);
    EXPECT_EQ(calls_, (Calls{{"caret", 600},
                             {"pointer", 600},
                             {"pointer", 800},
                             {"pointer", 1000},
                             {"caret", 1200},
                             {"pointer", 1200}}));
    EXPECT_EQ(driver_.Now() - start_, 1200u);
    calls_.clear();
    caret->Stop();
    // Destroying a timer ends its calls just as Stop does.
    pointer.reset();
    driver_.AdvanceClock(5000);
    EXPECT_TRUE(calls_.empty());
    EXPECT_FALSE(caret->IsActive());
}

TEST_F(TimerTest, RestartingPostponesTheCallAndAHandlerMayStopItsOwnTimer) {
    auto repaint = MakeTimer("repaint", 600);
    repaint->SetTimeoutHdl([&](void* caller) {
        calls_.emplace_back("repaint", svl::GetSystemTicks() - start_);
        // The handler receives its own timer as the argument and may stop it during the call.
        static_cast<svl::Timer*>(caller)->Stop();
        return 0L;
    });
    repaint->Start();
    driver_.AdvanceClock(400);
    // The restart at 400 moves the call from 600 to 400 + 600 = 1000: still silent at 999, called
    // one millisecond later.
    repaint->Start();
    driver_.AdvanceClock(599);
    EXPECT_TRUE(calls_.empty());
    driver_.AdvanceClock(1);
    EXPECT_EQ(calls_, (Calls{{"repaint", 1000}}));
    EXPECT_FALSE(repaint->IsActive());
    driver_.AdvanceClock(2000);
    EXPECT_EQ(calls_.size(), 1u);
}

TEST_F(TimerTest, AHandlerMayStopAnotherTimerDueAtTheSameTime) {
    auto first = MakeTimer("first", 100);
    auto second = MakeTimer("second", 100);
    first->SetTimeoutHdl([&](void*) {
        calls_.emplace_back("first", svl::GetSystemTicks() - start_);
        // Destroys a timer that is due at this very tick. It must neither be called nor touched
        // afterwards, so only "first" appears.
        second.reset();
        return 0L;
    });
    first->Start();
    second->Start();
    driver_.AdvanceClock(200);
    EXPECT_EQ(calls_, (Calls{{"first", 100}, {"first", 200}}));
}

TEST(TimerWithoutDriverTest, TheSystemClockRunsTimersInTheEventLoop) {
    svl::Application application;
    svl::Timer timer;
    int calls = 0;
    timer.SetTimeout(1);
    timer.SetTimeoutHdl([&](void*) {
        // Quit is called from the third timeout and ends Execute with 0; no fourth call may
        // follow.
        if (++calls == 3)
            application.Quit();
        return 0L;
    });
    timer.Start();
    EXPECT_EQ(application.Execute(), 0);
    EXPECT_EQ(calls, 3);
}

} // namespace
