#pragma once

#include <cstdint>

#include "platform/ui/link.h"

namespace svl {

// A timer of the layer's clock: once started, it calls Timeout every
// timeout until it is stopped. Timeout calls the handler with the timer; a
// handler may stop, restart or change its own timer. Timers run while the
// event loop runs (Execute, a modal dialog, Reschedule).
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    virtual ~Timer();

    // At least 1 millisecond; a running timer keeps its next call.
    void SetTimeout(std::uint32_t milliseconds);
    std::uint32_t GetTimeout() const { return timeout_; }
    void SetTimeoutHdl(const Link& handler) { handler_ = handler; }

    // (Re)starts the timer: the next call comes a timeout from now.
    void Start();
    void Stop();
    bool IsActive() const { return active_; }

protected:
    virtual void Timeout();

private:
    friend class TimerQueue;
    // The queue calls it when the timer falls due at `now`: the next call
    // is set a timeout after `now`, then Timeout runs.
    void Expire(std::uint64_t now);

    std::uint32_t timeout_ = 1;
    Link handler_;
    bool active_ = false;
    std::uint64_t due_ = 0;
};

// The layer's clock in milliseconds: the system's steady clock, or the
// test driver's clock while a driver lives.
std::uint64_t GetSystemTicks();

} // namespace svl
