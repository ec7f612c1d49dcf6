/*
 * Shows a control's hint once the pointer has come to rest on it. The first move inside captures
 * the mouse, marks the tracker as the current one and starts its timer; later moves are counted,
 * and a move outside cancels. When the timer fires, the tracker waits again or puts up the bubble.
 * The bubble and the current tracker are program-wide, so one control at a time can track.
 */
#include "workbench/shell/bubble_help.h"

#include <memory>

#include "platform/ui/application.h"
#include "platform/ui/bubble.h"
#include "platform/ui/pointer.h"
#include "platform/ui/window.h"

namespace {

std::unique_ptr<svl::BubbleWindow>& CurrentBubble() {
    static std::unique_ptr<svl::BubbleWindow> bubble;
    return bubble;
}

// The control that follows the pointer for a bubble; null for none.
const HintTracker*& Tracking() {
    static const HintTracker* tracking = nullptr;
    return tracking;
}

bool IsApplicationActive() {
    svl::Application* application = svl::GetpApp();
    const svl::Window* window = application == nullptr ? nullptr : application->GetAppWindow();
    return window != nullptr && svl::IsWindowActive(*window);
}

} // namespace

void BubbleHelp::Show(svl::Window* owner, const svl::String& text) {
    // Assigning the new bubble destroys the one before.
    CurrentBubble() = std::make_unique<svl::BubbleWindow>(owner, text);
}

void BubbleHelp::PlaceNearCursor() {
    if (CurrentBubble() == nullptr)
        return;
    const svl::Point pointer = svl::Pointer::GetPosPixel();
    CurrentBubble()->ShowAt({pointer.x, pointer.y + svl::BubbleWindow::PointerHeight()});
}

void BubbleHelp::Hide() {
    // Ends the tracking of whichever control is current, not just the caller's.
    CurrentBubble().reset();
    Tracking() = nullptr;
}

bool BubbleHelp::IsShown() {
    return CurrentBubble() != nullptr && CurrentBubble()->IsVisible();
}

HintTracker::HintTracker(svl::Window& control) : control_(control) {
    timer_.SetTimeout(kRestTime);
    timer_.SetTimeoutHdl([this](void*) {
        Timeout();
        return 0L;
    });
}

HintTracker::~HintTracker() {
    // A tracker that is not the current one must leave another control's bubble alone.
    if (IsTracking())
        BubbleHelp::Hide();
}

void HintTracker::EnableHint(bool enable) {
    // An empty hint cannot be enabled, so set the text first.
    enabled_ = enable && !hint_.IsEmpty();
    if (!enabled_)
        Cancel();
}

bool HintTracker::IsTracking() const {
    return Tracking() == this;
}

void HintTracker::MouseMove(svl::Point position) {
    if (!enabled_)
        return;
    if (Tracking() == nullptr && !timer_.IsActive()) {
        if (!svl::IsInsideWindow(control_, position))
            return;
        // With the mouse captured, moves beyond the control's edge still arrive here, which is how
        // leaving it is noticed.
        svl::CaptureMouse(control_);
        Tracking() = this;
        moves_ = 0;
        timer_.Start();
        return;
    }
    if (!IsTracking())
        return;
    if (svl::IsInsideWindow(control_, position)) {
        ++moves_;
        return;
    }
    Cancel();
}

void HintTracker::Cancel() {
    timer_.Stop();
    // Mouse and bubble are given up only by the tracker that holds them; the timer and count are
    // reset in any case.
    if (IsTracking()) {
        svl::ReleaseMouse(control_);
        BubbleHelp::Hide();
    }
    moves_ = 0;
}

// Still moving: wait another half second; resting inside: the bubble.
void HintTracker::Timeout() {
    // Ten moves in the half second still count as resting; the eleventh brings another wait with
    // the count back at 0.
    if (moves_ > kMaxMoves) {
        moves_ = 0;
        timer_.Start();
        return;
    }
    timer_.Stop();
    if (BubbleHelp::IsShown() || !IsApplicationActive())
        return;
    // The pointer's position is in screen pixels and must be converted to the control's own before
    // the test.
    if (!svl::IsInsideWindow(control_, svl::ScreenToWindow(control_, svl::Pointer::GetPosPixel())))
        return;
    BubbleHelp::Show(&control_, hint_);
    Tracking() = this;
    // The bubble is hidden until it is placed, so this call makes it visible.
    BubbleHelp::PlaceNearCursor();
}
