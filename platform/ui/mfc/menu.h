#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/mfc/wnd.h"

class QMenu;

namespace mfc {

// Menu item flags, as Win32 numbers them.
constexpr std::uint32_t MF_STRING = 0x0;
constexpr std::uint32_t MF_ENABLED = 0x0;
constexpr std::uint32_t MF_UNCHECKED = 0x0;
constexpr std::uint32_t MF_GRAYED = 0x1;
constexpr std::uint32_t MF_CHECKED = 0x8;
constexpr std::uint32_t MF_SEPARATOR = 0x800;

// A menu of commands: items with a command identifier and a text, checked
// or not, enabled or grayed, separators and popups. Choosing an item calls
// OnCommand(command, 0) of the menu's command window. A popup's items reach
// the command window of the menu that holds it.
class CMenu {
public:
    CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    ~CMenu();

    void SetCommandWindow(CWnd* window) { command_window_ = window; }
    // MF_STRING (with MF_CHECKED, MF_GRAYED) or MF_SEPARATOR.
    void AppendMenu(std::uint32_t flags, int command = 0, const String& text = String());
    // Appends `popup` as a submenu; `popup` must live as long as this menu
    // shows it (its destruction takes it out).
    void AppendPopup(CMenu& popup, const String& text);
    // MF_CHECKED or MF_UNCHECKED on the item of `command`, in this menu or
    // its popups; answers its former state, or -1 when there is none.
    int CheckMenuItem(int command, std::uint32_t check);
    // MF_ENABLED or MF_GRAYED; answers the former state, or -1.
    int EnableMenuItem(int command, std::uint32_t enable);
    // MF_CHECKED and MF_GRAYED of the item, or 0xFFFFFFFF when there is none.
    std::uint32_t GetMenuState(int command) const;

    QMenu* GetMenu() const { return menu_.get(); }

private:
    void Choose(int command);

    std::unique_ptr<QMenu> menu_;
    CWnd* command_window_ = nullptr;
};

// A push button that opens its menu: the place of a window's own menu
// where the toolkit's window has none (a dialog's system menu).
class CMenuButton : public CWnd {
public:
    CMenuButton(CWnd& parent, int id, const String& text, CMenu& menu);
};

// Keeps the window above all others, or lets it among the normal windows
// again.
void SetTopMost(CWnd& window, bool top_most);
bool IsTopMost(const CWnd& window);

} // namespace mfc
