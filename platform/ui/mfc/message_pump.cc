/*
 * Runs Qt's event processing one step at a time, and under the timer queue's manual clock moves on
 * to the next timer instead of sleeping. Without a QCoreApplication both functions do nothing.
 */
#include "platform/ui/mfc/message_pump.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "platform/ui/driver_records.h"
#include "platform/ui/timer_queue.h"

namespace mfc {

void PumpWaitingMessages() {
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents();
}

void WaitForMessage() {
    if (QCoreApplication::instance() == nullptr)
        return;
    ++svl::GetDriverRecords().event_waits;
    svl::TimerQueue& queue = svl::TimerQueue::Get();
    if (queue.IsManualClock()) {
        // Events already waiting are handled, without blocking, before the clock moves on.
        QCoreApplication::processEvents();
        queue.AdvanceToNextTimer();
        return;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace mfc
