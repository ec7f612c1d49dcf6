#pragma once

#include <vector>

#include "platform/resource_file/res_id.h"
#include "platform/ui/key_event.h"
#include "platform/ui/ui_string.h"

// What the test driver cannot reach of a menu button's menu (menu.h).
namespace mfc::testing {

// One item as the user sees it; a popup's items follow it one level
// deeper, a separator is an item with command 0 and no text.
struct MenuItem {
    int command = 0;
    svl::String text;
    bool checked = false;
    bool enabled = true;
    int depth = 0;
    bool operator==(const MenuItem&) const = default;
};

// The items of the menu of the button `button`; empty when there is none.
std::vector<MenuItem> MenuItems(svl::ResId button);
// Chooses the enabled item of `command` in the button's menu, as a click on
// it does; false when there is none.
bool ChooseMenuItem(svl::ResId button, int command);

// Whether the button's menu is open: shown whole on its screen.
bool IsMenuShown(svl::ResId button);
// Presses and releases the key in the open menu of the button (or in the
// submenu open in it), as a user does while it is open: a letter reaches
// the item whose mnemonic it is. False when the menu is not open.
bool PressMenuKey(svl::ResId button, svl::KeyCode key);

} // namespace mfc::testing
