#pragma once

#include <cstdint>

#include "platform/ui/link.h"
#include "platform/ui/mouse.h"
#include "platform/ui/timer.h"
#include "platform/ui/ui_string.h"

namespace svl {
class Window;
}

// The one bubble of help text of the program.
class BubbleHelp {
public:
    // Makes the bubble of `text` over `owner` (hidden until placed), in
    // place of any other.
    static void Show(svl::Window* owner, const svl::String& text);
    // Shows it below the pointer, by the pointer's height, without taking
    // the focus.
    static void PlaceNearCursor();
    // Destroys the bubble, if any, and ends any tracking.
    static void Hide();
    static bool IsShown();
};

// How a control shows its hint in the bubble: once the pointer rests over
// it for half a second (at most 10 moves in it during that time) while the
// application window is active. The control passes its mouse moves on;
// while one control tracks the pointer it holds the mouse.
class HintTracker {
public:
    static constexpr std::uint32_t kRestTime = 500;
    static constexpr std::uint16_t kMaxMoves = 10;

    explicit HintTracker(svl::Window& control);
    HintTracker(const HintTracker&) = delete;
    HintTracker& operator=(const HintTracker&) = delete;
    ~HintTracker();

    void SetHint(const svl::String& hint) { hint_ = hint; }
    const svl::String& GetHint() const { return hint_; }
    void EnableHint(bool enable);
    bool IsHintEnabled() const { return enabled_; }

    // A mouse move over the control at `position` (its pixels).
    void MouseMove(svl::Point position);
    // Stops the timer, destroys any bubble and ends the tracking.
    void Cancel();
    // True while this control tracks the pointer.
    bool IsTracking() const;

private:
    void Timeout();

    svl::Window& control_;
    svl::String hint_;
    bool enabled_ = false;
    std::uint16_t moves_ = 0;
    svl::Timer timer_;
};
