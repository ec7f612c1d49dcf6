/*
 * Reads the current time from the timer queue's own clock.
 */
#include "platform/ui/mfc/tick_count.h"

#include "platform/ui/timer_queue.h"

namespace mfc {

std::uint64_t GetTickCount() {
    return svl::TimerQueue::Get().Now();
}

} // namespace mfc
