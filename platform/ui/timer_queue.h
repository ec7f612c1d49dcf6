#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/ui/timer.h"

class QTimer;

// The layer's running timers in the order they fall due, and the clock
// they follow. Under the system's clock one toolkit timer wakes the queue
// when the first falls due; the test driver switches to a clock of its own
// that stands still until the test moves it. Included by the layer's
// sources and its test driver only.
namespace svl {

class TimerQueue {
public:
    static TimerQueue& Get();

    std::uint64_t Now() const;
    void Schedule(Timer& timer);
    void Cancel(Timer& timer);

    // A clock that stands still (true) or the system's (false); timers keep
    // the time left to them.
    void UseManualClock(bool manual);
    // Moves the manual clock on by `milliseconds`, calling every timer in
    // the order it falls due, each at its own time; the toolkit handles
    // what a call posted before the next one.
    void AdvanceManualClock(std::uint64_t milliseconds);
    bool IsManualClock() const { return manual_; }
    // Moves the manual clock on to the first timer due and calls the timers
    // due then, as the time a sleeping program waits passes; nothing
    // without a running timer.
    void AdvanceToNextTimer();

    // The application object calls these when it made and before it
    // destroys the toolkit.
    void ToolkitStarted();
    void ToolkitEnding();

private:
    TimerQueue() = default;
    void Rearm();
    void RunDue(std::uint64_t now);

    std::multimap<std::uint64_t, Timer*> due_;
    bool manual_ = false;
    std::uint64_t manual_now_ = 0;
    std::unique_ptr<QTimer> wake_;
};

} // namespace svl
