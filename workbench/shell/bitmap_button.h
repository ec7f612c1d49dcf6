#pragma once

#include <array>
#include <cstdint>

#include "platform/ui/controls.h"
#include "platform/ui/link.h"
#include "platform/ui/mouse.h"
#include "workbench/shell/bubble_help.h"

// The states of a bitmap button.
constexpr std::int32_t kButtonNormal = 1;
constexpr std::int32_t kButtonPressed = 2;
constexpr std::int32_t kButtonDisabled = 3;
constexpr std::int32_t kButtonToggled = 4;

// A button drawn as one of three bitmaps (normal, pressed, disabled; Bitmap
// resources), as big as its normal bitmap, with a hint (its resource text)
// shown as bubble help. A click is a press and a release of the left
// button on it; a release outside gives nothing. Return and Space click it
// too. Disabled, it takes no click.
class BitmapButton : public svl::FixedBitmap, public svl::MouseHandler {
public:
    BitmapButton(svl::Window* parent, svl::ResId id, std::uint16_t normal, std::uint16_t pressed,
                 std::uint16_t disabled);
    ~BitmapButton() override;

    void SetClickHdl(const svl::Link& handler) { click_ = handler; }
    // 1 normal, 3 disabled (4 toggled on: ToolButton); shown at once.
    void SetButtonState(std::int32_t state);
    std::int32_t GetButtonState() const { return state_; }
    // The bitmap shown now (a Bitmap resource number).
    std::uint16_t GetShownBitmap() const { return shown_; }

    void SetHint(const svl::String& hint);
    const svl::String& GetHint() const { return hint_.GetHint(); }
    void EnableHint(bool enable) { hint_.EnableHint(enable); }
    bool IsHintEnabled() const { return hint_.IsHintEnabled(); }

    void MouseButtonDown(const svl::MouseEvent& event) override;
    void MouseButtonUp(const svl::MouseEvent& event) override;
    void MouseMove(const svl::MouseEvent& event) override;
    void KeyInput(const svl::KeyEvent& event) override;

protected:
    // Shows the bitmap of the state; the pressed look when `pressed`.
    virtual void ShowState(bool pressed);
    // A click landed: a ToolButton toggles first.
    virtual void Clicked() {}
    // True when the button lets the mouse go after a click.
    virtual bool ReleasesAfterClick() const { return false; }
    void ShowBitmap(std::uint16_t bitmap);
    std::uint16_t BitmapOf(std::int32_t state) const;

private:
    std::array<std::uint16_t, 3> bitmaps_;
    std::int32_t state_ = kButtonNormal;
    std::uint16_t shown_ = 0;
    bool pressed_ = false;
    svl::Link click_;
    HintTracker hint_;
};

// A bitmap button that stays on or off: each click toggles between states
// 1 and 4; on, it shows its face bitmap.
class ToolButton : public BitmapButton {
public:
    ToolButton(svl::Window* parent, svl::ResId id, std::uint16_t normal, std::uint16_t pressed,
               std::uint16_t disabled, std::uint16_t face);
    bool IsOn() const { return GetButtonState() == kButtonToggled; }

protected:
    void ShowState(bool pressed) override;
    void Clicked() override;

private:
    std::uint16_t face_;
};

// A bitmap button that lets the mouse go after its click (its command
// opens a window that takes the mouse).
class ReleasingBitmapButton : public BitmapButton {
public:
    using BitmapButton::BitmapButton;

protected:
    bool ReleasesAfterClick() const override { return true; }
};
