#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/resource.h"
#include "platform/ui/ui_string.h"

namespace svl::testing {

// A message box as it was shown.
struct ShownBox {
    std::int32_t bits = 0;
    String text;
};

// A window of the layer as it was shown: its key and its title then.
struct ShownWindow {
    ResId id;
    String title;
};

// Drives the program's real windows as a user would, for tests that run
// with QT_QPA_PLATFORM=offscreen: finds windows and controls by resource
// key, clicks, types, reads; answers message boxes from a queue and logs
// every box and window shown. Make it after the application object.
class UiDriver {
public:
    UiDriver();
    UiDriver(const UiDriver&) = delete;
    UiDriver& operator=(const UiDriver&) = delete;
    ~UiDriver();

    // Message boxes take the queued answers in order (kRetOk, kRetYes, ...);
    // a box with none left is closed, as with its close box.
    void QueueAnswer(std::int32_t answer);
    const std::vector<ShownBox>& Boxes() const;
    const std::vector<ShownWindow>& ShownWindows() const;
    // Runs `action` once from the event loop, after the window of `id` is
    // next shown.
    void WhenShown(ResId id, std::function<void()> action);

    bool Exists(ResId id) const;
    bool IsVisible(ResId id) const;
    bool IsEnabled(ResId id) const;
    bool IsMaximized(ResId id) const;
    String GetTitle(ResId id) const;
    // The text a control shows: a button's label, a field's text.
    String GetText(ResId id) const;

    // False when no such window exists.
    bool Click(ResId id);
    // Types the text key by key; characters beyond ASCII go as key events
    // that carry the character.
    bool TypeText(ResId id, const String& text);
    // Closes the window as its close box does.
    bool Close(ResId id);
    // Runs the event loop until `done` holds, at most `milliseconds`.
    bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000);
    // Writes a picture of the window (PNG), for a failing test.
    bool Grab(ResId id, const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace svl::testing
