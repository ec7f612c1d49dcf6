/*
 * Turns mouse and key input on a bitmap control into clicks. A left press captures the mouse,
 * moves switch the look as the pointer leaves and returns, and a release inside runs Clicked and
 * then the click handler. While no press is under way, moves go to the hint tracker. ToolButton
 * hooks into the same path through ShowState and Clicked.
 */
#include "workbench/shell/bitmap_button.h"

#include "platform/ui/bitmap.h"
#include "platform/ui/pointer.h"

BitmapButton::BitmapButton(svl::Window* parent, svl::ResId id, std::uint16_t normal,
                           std::uint16_t pressed, std::uint16_t disabled)
    : svl::FixedBitmap(parent, id), bitmaps_{normal, pressed, disabled}, hint_(*this) {
    // The hint is set before it is enabled, because enabling an empty hint leaves it off. The
    // control's own text is then cleared.
    hint_.SetHint(GetText());
    hint_.EnableHint(true);
    SetText("");
    const svl::Bitmap picture({svl::ResType::kBitmap, normal});
    if (!picture.IsEmpty())
        SetOutputSizePixel(picture.GetSizePixel());
    ShowBitmap(normal);
    svl::SetMouseHandler(*this, this);
}

BitmapButton::~BitmapButton() {
    svl::SetMouseHandler(*this, nullptr);
    BubbleHelp::Hide();
}

std::uint16_t BitmapButton::BitmapOf(std::int32_t state) const {
    // Any state other than pressed or disabled, toggled included, falls back to the normal bitmap.
    return bitmaps_[state == kButtonPressed ? 1 : state == kButtonDisabled ? 2 : 0];
}

void BitmapButton::ShowBitmap(std::uint16_t bitmap) {
    shown_ = bitmap;
    SetBitmap(svl::Bitmap({svl::ResType::kBitmap, bitmap}));
}

void BitmapButton::ShowState(bool pressed) {
    ShowBitmap(BitmapOf(pressed ? kButtonPressed : state_));
}

void BitmapButton::SetButtonState(std::int32_t state) {
    state_ = state;
    ShowState(false);
}

void BitmapButton::SetHint(const svl::String& hint) {
    // A button that had no hint gets its new one enabled; one whose hint was switched off while it
    // had text stays off.
    const bool enabled = hint_.IsHintEnabled() || hint_.GetHint().IsEmpty();
    hint_.SetHint(hint);
    hint_.EnableHint(enabled);
}

void BitmapButton::MouseButtonDown(const svl::MouseEvent& event) {
    // Cancelling comes before the capture below, since it releases the mouse if the tracker holds
    // it.
    hint_.Cancel();
    if (event.GetButtons() != svl::kMouseLeft || state_ == kButtonDisabled)
        return;
    pressed_ = true;
    svl::CaptureMouse(*this);
    ShowState(true);
}

void BitmapButton::MouseMove(const svl::MouseEvent& event) {
    if (pressed_) {
        // Dragging off the button shows it unpressed and dragging back shows it pressed; the press
        // itself lasts until the release.
        ShowState(svl::IsInsideWindow(*this, event.GetPosPixel()));
        return;
    }
    hint_.MouseMove(event.GetPosPixel());
}

void BitmapButton::MouseButtonUp(const svl::MouseEvent& event) {
    if (!pressed_ || state_ == kButtonDisabled)
        return;
    pressed_ = false;
    ShowState(false);
    if (!svl::IsInsideWindow(*this, event.GetPosPixel())) {
        svl::ReleaseMouse(*this);
        hint_.Cancel();
        return;
    }
    Clicked();
    ShowState(false);
    if (ReleasesAfterClick()) {
        svl::ReleaseMouse(*this);
        hint_.Cancel();
    }
    // Called last, so the handler finds a ToolButton already in its new state.
    if (click_)
        click_(this);
}

void BitmapButton::KeyInput(const svl::KeyEvent& event) {
    const std::uint16_t key = event.GetKeyCode().GetFullCode();
    // Keys click without capturing the mouse, in the same order: Clicked, the resting look, then
    // the handler.
    if ((key == svl::kKeyReturn || key == svl::kKeySpace) && state_ != kButtonDisabled) {
        ShowState(true);
        Clicked();
        ShowState(false);
        if (click_)
            click_(this);
        return;
    }
    svl::FixedBitmap::KeyInput(event);
}

ToolButton::ToolButton(svl::Window* parent, svl::ResId id, std::uint16_t normal,
                       std::uint16_t pressed, std::uint16_t disabled, std::uint16_t face)
    : BitmapButton(parent, id, normal, pressed, disabled), face_(face) {}

void ToolButton::ShowState(bool pressed) {
    // The face replaces only the resting look of a button that is on; while held down it shows the
    // pressed bitmap like any other.
    if (!pressed && GetButtonState() == kButtonToggled)
        ShowBitmap(face_);
    else
        BitmapButton::ShowState(pressed);
}

void ToolButton::Clicked() {
    // SetButtonState redraws through the virtual ShowState, so the face appears or goes at once.
    SetButtonState(IsOn() ? kButtonNormal : kButtonToggled);
}
