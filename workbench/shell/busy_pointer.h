#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/pointer.h"
#include "platform/ui/timer.h"

namespace svl {
class Window;
}

// The frames of the busy pointer: Bitmap resources 300 to 307.
constexpr std::uint16_t kFirstBusyFrame = 300;
constexpr std::uint16_t kBusyFrameCount = 8;

// A pointer that cycles through its frames over a window, one every
// interval, optionally holding the mouse meanwhile. Stopping (or going)
// puts back the pointer the window had.
class AnimatedPointer {
public:
    static constexpr std::size_t kMaxFrames = 10;
    static constexpr std::uint32_t kFrameInterval = 200;

    // Frames beyond kMaxFrames are ignored.
    AnimatedPointer(svl::Window& window, bool capture, const std::vector<svl::Pointer>& frames);
    AnimatedPointer(const AnimatedPointer&) = delete;
    AnimatedPointer& operator=(const AnimatedPointer&) = delete;
    virtual ~AnimatedPointer();

    // Captures the mouse when asked, keeps the window's pointer, shows the
    // first frame and (re)starts the timer.
    void Start();
    // Releases the mouse it captured, stops the timer, puts the kept
    // pointer back and starts again at the first frame next time.
    void Stop();
    bool IsRunning() const { return timer_.IsActive(); }
    std::size_t GetFrameCount() const { return frames_.size(); }

private:
    void ShowNextFrame();

    svl::Window& window_;
    bool capture_;
    bool captured_ = false;
    std::vector<svl::Pointer> frames_;
    std::size_t next_ = 0;
    svl::Pointer saved_;
    svl::Timer timer_;
};

// The workbench's busy pointer: the eight frames 300 to 307.
class BusyPointer : public AnimatedPointer {
public:
    BusyPointer(svl::Window& window, bool capture);
};

std::unique_ptr<BusyPointer> MakeBusyPointer(svl::Window& window, bool capture);
