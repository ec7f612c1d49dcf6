/*
 * Plays a row of bitmap pointers over a window on a timer, with the busy pointer as a ready-made
 * set. Start keeps the window's pointer, arms the timer and shows a frame; the timer handler steps
 * on from there, and Stop undoes it, from the destructor too. The window is held by reference, so
 * it must outlive the object.
 */
#include "workbench/shell/busy_pointer.h"

#include "platform/ui/window.h"

namespace {

std::vector<svl::Pointer> BusyFrames() {
    std::vector<svl::Pointer> frames;
    for (std::uint16_t i = 0; i < kBusyFrameCount; ++i)
        frames.emplace_back(
            svl::ResId{svl::ResType::kBitmap, static_cast<std::uint16_t>(kFirstBusyFrame + i)});
    return frames;
}

} // namespace

AnimatedPointer::AnimatedPointer(svl::Window& window, bool capture,
                                 const std::vector<svl::Pointer>& frames)
    : window_(window), capture_(capture) {
    for (const svl::Pointer& frame : frames)
        if (frames_.size() < kMaxFrames)
            frames_.push_back(frame);
    timer_.SetTimeout(kFrameInterval);
    timer_.SetTimeoutHdl([this](void*) {
        ShowNextFrame();
        return 0L;
    });
}

AnimatedPointer::~AnimatedPointer() {
    Stop();
}

void AnimatedPointer::Start() {
    if (frames_.empty())
        return;
    if (capture_ && !captured_) {
        svl::CaptureMouse(window_);
        captured_ = true;
    }
    // A second Start while running must not save again: the window then holds one of the frames,
    // and Stop would put that back.
    if (!timer_.IsActive())
        saved_ = svl::GetWindowPointer(window_);
    timer_.Start();
    next_ = 0;
    ShowNextFrame();
}

void AnimatedPointer::Stop() {
    if (captured_) {
        svl::ReleaseMouse(window_);
        captured_ = false;
    }
    if (timer_.IsActive()) {
        timer_.Stop();
        svl::SetWindowPointer(window_, saved_);
    }
    next_ = 0;
}

void AnimatedPointer::ShowNextFrame() {
    svl::SetWindowPointer(window_, frames_[next_]);
    // With eight frames, 7 wraps to 0; Start refuses an empty list, so the size is not zero here.
    next_ = (next_ + 1) % frames_.size();
}

BusyPointer::BusyPointer(svl::Window& window, bool capture)
    : AnimatedPointer(window, capture, BusyFrames()) {}

std::unique_ptr<BusyPointer> MakeBusyPointer(svl::Window& window, bool capture) {
    return std::make_unique<BusyPointer>(window, capture);
}
