/*
 * Works out rectangles by integer arithmetic and moves no window itself. The button's measures
 * begin as the defaults of their struct, are replaced one by one by usable stored values, and then
 * place the button from the top right corner of the host's frame. Centring a dialog uses none of
 * them.
 */
#include "office/hoverly/button_layout.h"

#include <charconv>
#include <string>

#include "platform/registry_store.h"

namespace hoverly {
namespace {

constexpr const char* kSettingsKey = "Software\\Varnemont\\Hoverly";

// `measure` changes only for a whole decimal number from 0 to 4096: "20" is taken, while "20px",
// "+20" and "-1" leave the caller's default.
void ReadMeasure(const char* name, int& measure) {
    std::string text;
    if (platform::ReadRegistryValue(platform::RegistryRoot::kCurrentUser, kSettingsKey, name,
                                    text) != platform::RegistryStatus::kOk)
        return;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && value >= 0 && value <= 4096)
        measure = value;
}

int Clamp(int start, int length, int limit) {
    // The far limit comes first and 0 last, so 0 wins: with limit 1000, start 900 and length 300
    // give 700, but length 1200 gives -200 and then 0.
    if (start + length > limit)
        start = limit - length;
    return start < 0 ? 0 : start;
}

} // namespace

ButtonMeasures ReadButtonMeasures() {
    ButtonMeasures measures;
    ReadMeasure("ButtonWidth", measures.width);
    ReadMeasure("ButtonHeight", measures.height);
    ReadMeasure("FrameHeight", measures.frameHeight);
    ReadMeasure("ButtonOffset", measures.offset);
    return measures;
}

ScreenRect ButtonPlacement(const ScreenRect& hostFrame, const ButtonMeasures& measures) {
    // With the default offset of 76, a right edge at 1000 puts the button from 924 to 942.
    const int left = hostFrame.right - measures.offset;
    const int top = hostFrame.top + measures.frameHeight;
    return ScreenRect{left, top, left + measures.width, top + measures.height};
}

ScreenRect CenterWindowOver(const ScreenRect& window, const ScreenRect& reference, int screenWidth,
                            int screenHeight) {
    const int width = window.Width();
    const int height = window.Height();
    const int left = Clamp(reference.left + (reference.Width() - width) / 2, width, screenWidth);
    const int top = Clamp(reference.top + (reference.Height() - height) / 2, height, screenHeight);
    return ScreenRect{left, top, left + width, top + height};
}

} // namespace hoverly
