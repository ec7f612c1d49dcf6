#pragma once

// Where the floating utility puts its windows: the button on the host's
// title bar, and a dialog centred over another window.

namespace hoverly {

struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const ScreenRect&) const = default;
};

// The button's measures, the places of SM_CXSIZE, SM_CYSIZE and SM_CYFRAME
// that X11 does not have: kept in the user's settings (the registry store,
// HKEY_CURRENT_USER "Software\Varnemont\Hoverly", the values "ButtonWidth",
// "ButtonHeight", "FrameHeight" and "ButtonOffset" in decimal), each
// missing or unreadable one taking its default.
struct ButtonMeasures {
    int width = 18;
    int height = 18;
    int frameHeight = 4;
    // The distance of the button's left edge from the host frame's right
    // edge: a frame and four caption buttons.
    int offset = 4 + 4 * 18;
};
ButtonMeasures ReadButtonMeasures();

// The button over the host's frame: x = right edge − offset, y = top edge +
// frame height, sized as a caption button.
ScreenRect ButtonPlacement(const ScreenRect& hostFrame, const ButtonMeasures& measures);

// CenterWindowOver: `window` moved to the centre of `reference`, then
// clamped so that it ends within the screen (`screenWidth` by
// `screenHeight`) and starts at or right of 0 and at or below 0, the start
// winning for a window larger than the screen; its size stays.
ScreenRect CenterWindowOver(const ScreenRect& window, const ScreenRect& reference, int screenWidth,
                            int screenHeight);

} // namespace hoverly
