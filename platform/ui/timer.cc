/*
 * Keeps the running timers in one map sorted by due time and calls them as the clock reaches them.
 * Under the system's clock Rearm sets a single QTimer for the first entry; under the manual clock
 * the Advance methods drive RunDue instead. The map holds plain pointers keyed by each timer's
 * due_, so a timer must leave the map before its due_ changes or it is destroyed.
 */
#include "platform/ui/timer.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "platform/ui/timer_queue.h"

namespace svl {

Timer::~Timer() {
    Stop();
}

void Timer::SetTimeout(std::uint32_t milliseconds) {
    // With a timeout of 0, Expire would schedule the timer at `now` again and RunDue would never
    // finish.
    timeout_ = std::max<std::uint32_t>(milliseconds, 1);
}

void Timer::Start() {
    TimerQueue& queue = TimerQueue::Get();
    // Cancel finds the entry by due_, so it has to run before due_ is set anew.
    if (active_)
        queue.Cancel(*this);
    active_ = true;
    due_ = queue.Now() + timeout_;
    queue.Schedule(*this);
}

void Timer::Stop() {
    if (!active_)
        return;
    TimerQueue::Get().Cancel(*this);
    active_ = false;
}

void Timer::Timeout() {
    if (handler_)
        handler_(this);
}

void Timer::Expire(std::uint64_t now) {
    // Counted from `now`, so missed calls are dropped: a 10 ms timer due at 100 but run at 135
    // comes next at 145. Timeout runs last because the handler may delete this timer.
    due_ = now + timeout_;
    TimerQueue::Get().Schedule(*this);
    Timeout();
}

std::uint64_t GetSystemTicks() {
    return TimerQueue::Get().Now();
}

TimerQueue& TimerQueue::Get() {
    static TimerQueue queue;
    return queue;
}

std::uint64_t TimerQueue::Now() const {
    if (manual_)
        return manual_now_;
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

void TimerQueue::Schedule(Timer& timer) {
    due_.emplace(timer.due_, &timer);
    Rearm();
}

void TimerQueue::Cancel(Timer& timer) {
    const auto [first, last] = due_.equal_range(timer.due_);
    // Several timers can share a due time, so the pointer decides.
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second == &timer) {
            due_.erase(entry);
            break;
        }
    }
    Rearm();
}

void TimerQueue::UseManualClock(bool manual) {
    if (manual == manual_)
        return;
    const std::uint64_t before = Now();
    manual_ = manual;
    if (manual) {
        manual_now_ = before;
    } else {
        // The system's clock went on meanwhile: each timer keeps what was
        // left to it.
        const std::uint64_t after = Now();
        std::multimap<std::uint64_t, Timer*> moved;
        // Due at 1500 with before = 1000 and after = 4000 becomes 4500, still 500 away. If the
        // manual clock ran ahead, the unsigned difference wraps and the sum still comes out right.
        for (const auto& [due, timer] : due_) {
            timer->due_ = due + (after - before);
            moved.emplace(timer->due_, timer);
        }
        due_ = std::move(moved);
    }
    Rearm();
}

void TimerQueue::AdvanceManualClock(std::uint64_t milliseconds) {
    if (!manual_)
        return;
    const std::uint64_t target = manual_now_ + milliseconds;
    // Expire puts timers back, so a 10 ms timer started at 0 runs at 10, 20 and 30 when the clock
    // moves by 35.
    while (!due_.empty() && due_.begin()->first <= target) {
        manual_now_ = due_.begin()->first;
        RunDue(manual_now_);
        QCoreApplication::processEvents();
    }
    manual_now_ = target;
}

void TimerQueue::AdvanceToNextTimer() {
    if (!manual_ || due_.empty())
        return;
    const std::uint64_t first = due_.begin()->first;
    AdvanceManualClock(first > manual_now_ ? first - manual_now_ : 0);
}

void TimerQueue::RunDue(std::uint64_t now) {
    // One call at a time: a call may stop, start or delete any timer.
    while (!due_.empty() && due_.begin()->first <= now) {
        Timer* timer = due_.begin()->second;
        due_.erase(due_.begin());
        timer->Expire(now);
    }
}

void TimerQueue::ToolkitStarted() {
    Rearm();
}

void TimerQueue::ToolkitEnding() {
    wake_.reset();
}

void TimerQueue::Rearm() {
    if (manual_ || due_.empty() || QCoreApplication::instance() == nullptr) {
        if (wake_ != nullptr)
            wake_->stop();
        return;
    }
    if (wake_ == nullptr) {
        wake_ = std::make_unique<QTimer>();
        wake_->setSingleShot(true);
        wake_->setTimerType(Qt::PreciseTimer);
        QObject::connect(wake_.get(), &QTimer::timeout, [this] {
            RunDue(Now());
            Rearm();
        });
    }
    const std::uint64_t now = Now();
    const std::uint64_t first = due_.begin()->first;
    // The cap keeps the wait within an int; waking early finds nothing due and simply rearms.
    wake_->start(
        static_cast<int>(std::min<std::uint64_t>(first > now ? first - now : 0, 1u << 30)));
}

} // namespace svl
