/*
 * Waits with poll for descriptors and timers and runs their call-backs on the calling thread.
 * RunOnce makes one round: it sleeps until the nearest timer or the timeout, serves the ready
 * descriptors and then the due timers. RunUntil repeats such rounds until its condition holds.
 * Call-backs may change both maps while a round is under way, so entries are looked up again
 * before use.
 */
#include "platform/event_loop.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace platform {

void EventLoop::Watch(int descriptor, unsigned events, DescriptorFn callback) {
    watches_[descriptor] = Watched{events, std::move(callback)};
}

void EventLoop::Unwatch(int descriptor) {
    watches_.erase(descriptor);
}

std::uint64_t EventLoop::AddTimer(std::chrono::milliseconds delay, TimerFn callback) {
    timers_[++last_timer_] = Timer{Clock::now() + delay, std::move(callback)};
    return last_timer_;
}

void EventLoop::CancelTimer(std::uint64_t timer) {
    timers_.erase(timer);
}

int EventLoop::RunDueTimers() {
    int run = 0;
    // Read once for the whole round: a timer that sets itself anew with a positive delay falls
    // after `now` and waits for the next round. Among due timers the lowest number runs first, not
    // the earliest due.
    const Clock::time_point now = Clock::now();
    // One at a time, looked up afresh: a call-back may add or drop timers.
    for (;;) {
        const auto due = std::find_if(timers_.begin(), timers_.end(),
                                      [now](const auto& timer) { return timer.second.due <= now; });
        if (due == timers_.end()) {
            return run;
        }
        // Taken out before it runs, so that a call-back that runs the loop again does not start
        // the same timer twice.
        TimerFn callback = std::move(due->second.callback);
        timers_.erase(due);
        callback();
        ++run;
    }
}

int EventLoop::RunOnce(std::chrono::milliseconds timeout) {
    if (watches_.empty() && timers_.empty()) {
        return 0;
    }
    Clock::time_point wake = Clock::now() + timeout;
    for (const auto& [number, timer] : timers_) {
        wake = std::min(wake, timer.due);
    }
    std::vector<pollfd> descriptors;
    for (const auto& [descriptor, watch] : watches_) {
        short events = 0;
        if ((watch.events & kReadable) != 0) {
            events |= POLLIN;
        }
        if ((watch.events & kWritable) != 0) {
            events |= POLLOUT;
        }
        descriptors.push_back(pollfd{descriptor, events, 0});
    }
    // The cast drops fractions: with 4.3 ms left it gives 4, and poll waits 5. A time already past
    // becomes 0, since a negative value would make poll wait without end.
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(wake - Clock::now());
    // Rounded up, so that a timer is due when poll returns.
    const int wait_ms = static_cast<int>(std::max<std::int64_t>(0, wait.count() + 1));
    const int ready = ::poll(descriptors.data(), descriptors.size(), wait_ms);
    int run = 0;
    if (ready > 0) {
        for (const pollfd& polled : descriptors) {
            unsigned events = 0;
            if ((polled.revents & POLLIN) != 0) {
                events |= kReadable;
            }
            if ((polled.revents & POLLOUT) != 0) {
                events |= kWritable;
            }
            if ((polled.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
                events |= kHangUp;
            }
            // A call-back before may have dropped this watch.
            const auto watch = watches_.find(polled.fd);
            if (events == 0 || watch == watches_.end()) {
                continue;
            }
            // A copy, because the call-back may unwatch its own descriptor and so destroy the
            // stored function while it runs.
            DescriptorFn callback = watch->second.callback;
            callback(polled.fd, events);
            ++run;
        }
    }
    return run + RunDueTimers();
}

bool EventLoop::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const Clock::time_point end = Clock::now() + timeout;
    while (!done()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0) {
            return done();
        }
        // A round may also run nothing because time passed or a signal broke the wait; only with
        // nothing left to wait for is it pointless to go on.
        if (RunOnce(left) == 0 && watches_.empty() && timers_.empty()) {
            return done();
        }
    }
    return true;
}

} // namespace platform
