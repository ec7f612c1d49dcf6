/*
 * Drives one EventLoop with a pipe and two timers and records the call-backs in order. The
 * surviving timer writes to the pipe, which wakes the reader; closing the write end then brings
 * the hang-up.
 */
#include "platform/event_loop.h"

#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace std::chrono_literals;

TEST(EventLoopTest, DescriptorsAndTimersRunTheirCallBacks) {
    EventLoop loop;
    EXPECT_EQ(loop.RunOnce(1s), 0) << "nothing to wait for returns at once";
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    std::vector<std::string> seen;
    loop.Watch(pipe_ends[0], EventLoop::kReadable, [&](int descriptor, unsigned events) {
        char byte = 0;
        // At the end of the pipe read returns 0, so a hang-up reported as readable also takes the
        // other branch.
        if ((events & EventLoop::kReadable) != 0 && ::read(descriptor, &byte, 1) == 1) {
            seen.push_back(std::string("read ") + byte);
        } else {
            seen.push_back("hang-up");
            // A closed pipe stays ready, so without this the call-back would run again and again.
            loop.Unwatch(descriptor);
        }
    });
    const std::uint64_t dropped = loop.AddTimer(10ms, [&] { seen.push_back("dropped"); });
    loop.AddTimer(20ms, [&] {
        seen.push_back("timer");
        ASSERT_EQ(::write(pipe_ends[1], "x", 1), 1);
    });
    // Cancelled before the loop first runs with timers; at 10 ms it would otherwise come ahead of
    // the 20 ms one.
    loop.CancelTimer(dropped);
    EXPECT_TRUE(loop.RunUntil([&] { return seen.size() == 2; }, 5s));
    ::close(pipe_ends[1]);
    EXPECT_TRUE(loop.RunUntil([&] { return seen.size() == 3; }, 5s));
    EXPECT_EQ(seen, (std::vector<std::string>{"timer", "read x", "hang-up"}));
    // The pipe is no longer watched and the timers are done, so a condition that stays false must
    // still let RunUntil return.
    EXPECT_FALSE(loop.RunUntil([] { return false; }, 20ms)) << "nothing left to wait for";
    ::close(pipe_ends[0]);
}

} // namespace
