#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/x11/x11_connection.h"

// A host's menu bar as the floating utility reads it, and the finding of
// its Edit menu's Copy, Select All and Paste items.

namespace hoverly {

struct HostMenuItem {
    // Windows-1252, with its '&' mnemonic marker.
    std::string text;
    // The item's command; 0 or -1 for none (an item that opens a submenu).
    int command = 0;
    std::vector<HostMenuItem> submenu;
};
using HostMenuBar = std::vector<HostMenuItem>;

// How the utility reaches other programs' menus.
class HostMenus {
public:
    virtual ~HostMenus() = default;
    // The menu bar of the host window's program; nothing when it exposes
    // none.
    virtual std::optional<HostMenuBar> MenuBar(platform::x11::WindowId host) = 0;
    // SendCommand: carries out the item of `command`, as choosing it does;
    // false when it cannot.
    virtual bool Invoke(platform::x11::WindowId host, int command) = 0;
    // False when carrying out the Paste item waits for the program, which
    // itself waits for our clipboard meanwhile: the paste then goes by the
    // keyboard.
    virtual bool CanPasteByMenu() const { return true; }
};

// The menus of a system where no program's menus can be read: every host
// has none, and the keyboard and the bridges remain.
class NoHostMenus : public HostMenus {
public:
    std::optional<HostMenuBar> MenuBar(platform::x11::WindowId) override { return std::nullopt; }
    bool Invoke(platform::x11::WindowId, int) override { return false; }
};

struct EditCommands {
    int copy = 0;
    // 0 when the Edit menu has neither a Select All item nor an All item in
    // a Select submenu.
    int selectAll = 0;
};

// FindHostEditCommands over a menu bar: the first item matching the Edit
// list and, in its submenu, the first item matching Copy (required: none,
// or one without a command, fails) and the first matching Select All, else
// the first All of the first Select submenu.
std::optional<EditCommands> FindHostEditCommands(const HostMenuBar& menuBar);

// FindPasteCommand: the command of the Edit menu's first Paste item, 0 when
// it has none; nothing when there is no Edit menu with a submenu.
std::optional<int> FindPasteCommand(const HostMenuBar& menuBar);

} // namespace hoverly
