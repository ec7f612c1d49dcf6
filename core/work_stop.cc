/*
 * One process-wide flag carries the request; relaxed order suffices because it guards no other
 * data.
 */
#include "core/work_stop.h"

#include <atomic>

namespace {

std::atomic<bool> stop_requested{false};

} // namespace

void RequestWorkStop() {
    stop_requested.store(true, std::memory_order_relaxed);
}

bool IsWorkStopRequested() {
    return stop_requested.load(std::memory_order_relaxed);
}
