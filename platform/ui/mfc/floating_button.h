#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui/mfc/menu.h"
#include "platform/ui/mfc/wnd.h"

namespace mfc {

// A small window of its own that floats above every other window: no
// frame, never taking the focus and never activated when it shows, so the
// window in front stays in front. A left click opens its menu under it.
// The test driver finds its menu under the key (kPushButton, id).
class CFloatingButton : public CWnd {
public:
    CFloatingButton(int id, const String& text);
    ~CFloatingButton() override;

    // The menu the click opens. `before` runs just before it shows, on the
    // menu emptied first, to fill it afresh (the place of WM_INITMENUPOPUP);
    // `after` runs once it closed.
    void SetMenu(CMenu& menu, std::function<void()> before, std::function<void()> after);
    // Empties the menu and runs `before`, as a click does before the menu
    // shows.
    void PrepareMenu();

    // Moves, sizes and shows the button without activating it.
    void ShowAt(int x, int y, int width, int height);
    // The button's place on the screen: x, y, width, height.
    void GetWindowRect(int& x, int& y, int& width, int& height) const;

private:
    CMenu* menu_ = nullptr;
    std::function<void()> before_;
    std::function<void()> after_;
};

// Empties a menu (its items and separators; popups stay their own).
void RemoveAllMenuItems(CMenu& menu);

// True when the system's window id (an X11 window) is a top-level window of
// this program.
bool IsOwnTopLevelWindow(std::uint64_t nativeId);

} // namespace mfc
