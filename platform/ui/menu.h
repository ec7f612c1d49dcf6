#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/key_event.h"
#include "platform/ui/link.h"
#include "platform/ui/ui_string.h"

namespace svl {

class PopupMenu;

// The position Menu answers for an item it lacks, and the position that
// appends.
constexpr std::uint16_t kMenuItemNotFound = 0xFFFF;
constexpr std::uint16_t kMenuAppend = 0xFFFF;

// A menu: items by id (a separator has id 0), each with its text ('~'
// marks the mnemonic), its enabled state and, optionally, a popup that
// opens from it. The menu does not own its popups.
//
// The handlers get the menu: Select when an item was chosen (the item's id
// is GetCurItemId), Activate before the menu opens, Deactivate after it
// closed. The toolkit's menus call Activate, Select and Deactivate; the
// test driver calls them as a user's clicks would.
class Menu {
public:
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;
    virtual ~Menu();

    void InsertItem(std::uint16_t id, const String& text, std::uint16_t pos = kMenuAppend);
    void InsertSeparator(std::uint16_t pos = kMenuAppend);
    // Removes the item at the position; nothing when there is none.
    void RemoveItem(std::uint16_t pos);
    std::uint16_t GetItemCount() const { return static_cast<std::uint16_t>(items_.size()); }
    // 0 for a separator or a position past the end.
    std::uint16_t GetItemId(std::uint16_t pos) const;
    std::uint16_t GetItemPos(std::uint16_t id) const;
    bool IsSeparator(std::uint16_t pos) const;

    void EnableItem(std::uint16_t id, bool enable = true);
    bool IsItemEnabled(std::uint16_t id) const;
    void SetItemText(std::uint16_t id, const String& text);
    String GetItemText(std::uint16_t id) const;
    // The key shown beside the item ("Ctrl+N"); empty for none.
    void SetAccelText(std::uint16_t id, const std::string& keys);
    std::string GetAccelText(std::uint16_t id) const;
    void SetPopupMenu(std::uint16_t id, PopupMenu* popup);
    PopupMenu* GetPopupMenu(std::uint16_t id) const;

    void SetSelectHdl(const Link& handler) { select_ = handler; }
    void SetActivateHdl(const Link& handler) { activate_ = handler; }
    void SetDeactivateHdl(const Link& handler) { deactivate_ = handler; }
    std::uint16_t GetCurItemId() const { return current_; }

    // The menu opens: the activate handler runs, then the toolkit's menu
    // takes the items' states.
    void Activate();
    void Deactivate();
    // Item `id` was chosen: nothing when it is disabled or absent, else the
    // select handler runs with it as the current item.
    void Select(std::uint16_t id);
    // The key shown beside an item chosen as a menu bar's key is: the
    // enabled item of this menu or of a popup below it that shows `key`
    // is selected there. False when no enabled item shows it.
    bool SelectKey(KeyCode key);

    // The items as indented text, one a line, popups nested below their
    // item: "1201 ~Nuevo proyecto... [Ctrl+N]", "-" for a separator, "(off)"
    // after a disabled item.
    std::string Dump(int depth = 0) const;

    // The toolkit's menu (QMenu or QMenuBar), for the layer.
    void* GetNative() const;
    // For the layer: makes the toolkit's menu bar `bar` show the items
    // (null: the menu no longer shows in one).
    void AttachNative(void* bar);

protected:
    Menu();
    struct Native;
    std::unique_ptr<Native> native_;

private:
    struct Item {
        std::uint16_t id = 0;
        String text;
        std::string keys;
        bool enabled = true;
        PopupMenu* popup = nullptr;
    };
    Item* FindItem(std::uint16_t id);
    const Item* FindItem(std::uint16_t id) const;
    // Makes the toolkit's menu show the items as they stand.
    void Sync();

    std::vector<Item> items_;
    Link select_;
    Link activate_;
    Link deactivate_;
    std::uint16_t current_ = 0;
};

// A menu that opens from an item of another.
class PopupMenu : public Menu {
public:
    PopupMenu();
};

// The menu bar of the application window.
class MenuBar : public Menu {
public:
    MenuBar();
};

// The application window's menu bar: null for none. The bar must outlive
// its use or be unset first.
void SetAppMenu(MenuBar* menu);
MenuBar* GetAppMenu();

} // namespace svl
