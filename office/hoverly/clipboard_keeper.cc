/*
 * Lends the clipboard to an exchange with another program and waits for that program while this
 * one's events keep running. Both waits alternate a pump of the waiting messages with a sleep of
 * 10 milliseconds until a steady-clock deadline, which a change of the system time does not move.
 */
#include "office/hoverly/clipboard_keeper.h"

#include <chrono>
#include <thread>

#include "platform/ui/clipboard.h"
#include "platform/ui/mfc/message_pump.h"

namespace hoverly {
namespace {

void RunPendingEvents() {
    mfc::PumpWaitingMessages();
}

} // namespace

ClipboardKeeper::ClipboardKeeper() : saved_(svl::Clipboard::PasteString().Bytes()) {}

ClipboardKeeper::~ClipboardKeeper() {
    Restore();
}

void ClipboardKeeper::Restore() {
    // The destructor calls this again after an explicit Restore; without the flag it would
    // overwrite whatever was copied in between.
    if (restored_)
        return;
    restored_ = true;
    svl::Clipboard::CopyString(saved_);
}

std::string WaitForClipboardText(int milliseconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        RunPendingEvents();
        std::string text = svl::Clipboard::PasteString().Bytes();
        // The clipboard is read before the deadline is tested, so a wait of 0 still looks once.
        if (!text.empty() || std::chrono::steady_clock::now() >= deadline)
            return text;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void RunEventsFor(int milliseconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    RunPendingEvents();
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        RunPendingEvents();
    }
}

} // namespace hoverly
