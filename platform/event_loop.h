#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

// The waiting of a program's one thread: descriptors to watch and timers,
// with their call-backs run on that thread when their time comes, so that a
// library reads a pipe or a transfer without a thread of its own. Call-backs
// may change the watches and timers, their own included.

namespace platform {

class EventLoop {
public:
    // Events of a descriptor.
    enum Events : unsigned {
        kReadable = 1,
        kWritable = 2,
        // The other end is gone or the descriptor failed (given, never asked
        // for).
        kHangUp = 4,
    };
    using DescriptorFn = std::function<void(int descriptor, unsigned events)>;
    using TimerFn = std::function<void()>;

    EventLoop() = default;
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    // Watches `descriptor` for `events` (kReadable, kWritable), replacing an
    // earlier watch of it; `callback` gets the events that happened.
    void Watch(int descriptor, unsigned events, DescriptorFn callback);
    // Stops watching `descriptor`.
    void Unwatch(int descriptor);
    // Runs `callback` once after `delay`; returns the timer's number (> 0).
    std::uint64_t AddTimer(std::chrono::milliseconds delay, TimerFn callback);
    // Drops the timer; nothing for one that ran or was dropped.
    void CancelTimer(std::uint64_t timer);

    // Waits up to `timeout` for the first watched event or timer, then runs
    // the call-backs of every event and every timer that is due. Returns the
    // number of call-backs run; 0 when nothing came in time (or nothing is
    // watched and no timer is set: then it returns at once).
    int RunOnce(std::chrono::milliseconds timeout);
    // Runs until `done` holds or `timeout` has passed; true when `done` held.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

private:
    using Clock = std::chrono::steady_clock;
    struct Watched {
        unsigned events;
        DescriptorFn callback;
    };
    struct Timer {
        Clock::time_point due;
        TimerFn callback;
    };

    int RunDueTimers();

    std::map<int, Watched> watches_;
    std::map<std::uint64_t, Timer> timers_;
    std::uint64_t last_timer_ = 0;
};

} // namespace platform
