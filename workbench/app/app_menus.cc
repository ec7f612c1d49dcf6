/*
 * Turns constant tables of item numbers into menu bars, popups and accelerator tables, and stores
 * them by number in the maps of AppMenus, which own them. BuildMenus makes bars and popups as
 * separate objects; AttachPopups and AttachNestedPopups then link them through Bar and Popup, and
 * must run after it because they use the looked-up menus without a null check. BuildAccelerators
 * does not depend on the menus: the key texts in the popup rows only go to SetAccelText, so a
 * changed shortcut has to be changed in both places.
 */
#include "workbench/app/app_menus.h"

#include <vector>

#include "platform/ui/resource.h"
#include "workbench/editing/dictionary_window_keys.h"
#include "workbench/editing/entry_editor_keys.h"

namespace {

constexpr std::uint16_t kSeparator = 0;

// The text of a menu item in the interface language: the resources' string
// 40000 + the item's number.
constexpr std::uint16_t kMenuTextStrings = 40000;

// Item 1201 takes string 41201. The sum is cut back to 16 bits, so item numbers must stay at or
// below 25535 or they would wrap round to unrelated strings.
svl::String MenuText(std::uint16_t id) {
    return svl::GetResMgr().GetString(static_cast<std::uint16_t>(kMenuTextStrings + id));
}

// The keys must never be null, since BuildMenus reads their first character; an empty text means
// that no shortcut is shown.
struct ItemRow {
    std::uint16_t id;
    const char* keys;
};

struct MenuRow {
    std::uint16_t menu;
    std::vector<ItemRow> items;
};

// The items of each popup in order with the keys they show, their texts
// the resources' (MenuText); id 0 is a separator. The recent files go in
// at run time between the separator after 1213 and the item 1220.
const std::vector<MenuRow>& PopupRows() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Each item number added here also needs its string in the resources.
    static const std::vector<MenuRow> rows = {
        {kFilePopup,
         {{1201, "Ctrl+N"},
          {1202, "Ctrl+A"},
          {1203, "Ctrl+W"},
          {kSeparator, ""},
          {1204, "Ctrl+G"},
          {1205, ""},
          {1206, ""},
          {1207, ""},
          {kSeparator, ""},
          {1210, ""},
          {1211, ""},
          {kSeparator, ""},
          {1212, ""},
          {1213, ""},
          {kSeparator, ""},
          {1220, ""}}},
        {kPrintPopup, {{4001, ""}, {4002, ""}, {4003, ""}}},
        {kEditPopup,
         {{1301, "Ctrl+Z"},
          {kSeparator, ""},
          {1302, "Ctrl+X"},
          {1303, "Ctrl+C"},
          {1304, "Ctrl+V"},
          {1305, "Del"},
          {1311, "Ctrl+S"},
          {kSeparator, ""},
          {1401, "Ctrl+B"},
          {1402, "Ctrl+H"},
          {kSeparator, ""},
          {1310, ""}}},
        {kSentencePopup,
         {{1403, "Ctrl+J"},
          {kSeparator, ""},
          {1404, "Shift+Ctrl+Up"},
          {1405, "Ctrl+Up"},
          {1407, ""},
          {1406, "Ctrl+Down"},
          {1408, "Shift+Ctrl+Down"}}},
        {kFormatPopup, {{1501, ""}, {1502, ""}, {kSeparator, ""}, {1503, "Ctrl+L"}, {1504, ""}}},
        {kTranslatePopup,
         {{1601, "Ctrl+D"}, {1602, "Ctrl+K"}, {1603, ""},       {1616, ""},       {1615, ""},
          {kSeparator, ""}, {1618, "Ctrl+I"}, {1604, ""},       {1620, ""},       {kSeparator, ""},
          {1606, "Ctrl+R"}, {1617, "Ctrl+T"}, {kSeparator, ""}, {1613, "Ctrl+U"}, {1614, ""},
          {1619, ""},       {1607, ""},       {1608, ""},       {1609, ""},       {1611, ""},
          {1612, ""},       {1221, ""}}},
        {kToolsPopup,
         {{1701, ""},
          {1702, ""},
          {kSeparator, ""},
          {1712, ""},
          {1708, ""},
          {1709, ""},
          {1711, ""},
          {kSeparator, ""},
          {1710, ""}}},
        {kWindowPopup,
         {{1901, "Shift+F5"},
          {1902, "Shift+F4"},
          {1903, ""},
          {1904, ""},
          {1905, ""},
          {1906, ""},
          {1907, ""},
          {kSeparator, ""},
          {1908, ""},
          {1909, ""},
          {1910, ""},
          {1911, ""}}},
        {kHelpPopup,
         {{2001, ""},
          {2002, ""},
          {2003, ""},
          {2004, ""},
          {2005, ""},
          {2006, ""},
          {2007, ""},
          {2009, ""},
          {kSeparator, ""},
          {2008, ""}}},
    };
    return rows;
}

// One entry of a menu bar: id is the entry's own number and also selects its text, while popup is
// the key under which AppMenus holds the menu that drops down. Entry 1101 shows string 41101 and
// opens popup 1200.
struct BarItem {
    std::uint16_t id;
    std::uint16_t popup;
};

// The bars reuse the same entries, and there is one popup object per number, so the file popup
// under all three bars is the same object: a change to its items shows in each of them.
const std::vector<std::pair<std::uint16_t, std::vector<BarItem>>>& BarRows() {
    static const BarItem kFile{1101, kFilePopup};
    static const BarItem kEdit{1102, kEditPopup};
    static const BarItem kFormat{1104, kFormatPopup};
    static const BarItem kTranslate{1105, kTranslatePopup};
    static const BarItem kTools{1106, kToolsPopup};
    static const BarItem kWindow{1108, kWindowPopup};
    static const BarItem kHelp{1109, kHelpPopup};
    static const std::vector<std::pair<std::uint16_t, std::vector<BarItem>>> rows = {
        {kWorkspaceMenuBar, {kFile, kTools, kTranslate, kHelp}},
        {kToolMenuBar, {kFile, kEdit, kTools, kTranslate, kWindow, kHelp}},
        {kProjectMenuBar, {kFile, kEdit, kTools, kFormat, kTranslate, kWindow, kHelp}},
    };
    return rows;
}

using svl::kKeyEscape;
using svl::kKeyReturn;
using svl::kKeyTab;
constexpr std::uint16_t kCtrl = svl::kKeyMod1;
constexpr std::uint16_t kShift = svl::kKeyShift;
constexpr std::uint16_t kAlt = svl::kKeyMod2;

// The key comes first here, with its modifiers combined into the code by a bitwise or; InsertItem
// takes the two in the opposite order.
struct AccelRow {
    std::uint16_t key;
    std::uint16_t id;
};

// Two of the five accelerator tables, by table number; the other three are filled by functions of
// the editing windows, called in BuildAccelerators.
const std::vector<std::pair<std::uint16_t, std::vector<AccelRow>>>& AccelRows() {
    static const std::vector<std::pair<std::uint16_t, std::vector<AccelRow>>> rows = {
        {256, {{svl::FunctionKey(6), 5024}}},
        {265,
         {{kKeyTab, 5015},
          {kShift | kKeyTab, 5016},
          {kKeyReturn, 5023},
          {kAlt | svl::LetterKey('T'), 5035},
          {kKeyEscape, 5006},
          {kAlt | svl::LetterKey('A'), 5008},
          {kCtrl | svl::LetterKey('X'), 5033},
          {kCtrl | svl::LetterKey('C'), 5005},
          {kCtrl | svl::LetterKey('V'), 5034}}},
    };
    return rows;
}

} // namespace

// Answers null for an unknown number. The menu still belongs to the map, so the pointer is good
// only as long as its entry is.
svl::MenuBar* AppMenus::Bar(std::uint16_t id) const {
    const auto it = bars.find(id);
    return it == bars.end() ? nullptr : it->second.get();
}

svl::PopupMenu* AppMenus::Popup(std::uint16_t id) const {
    const auto it = popups.find(id);
    return it == popups.end() ? nullptr : it->second.get();
}

void BuildMenus(AppMenus& menus) {
    for (const MenuRow& row : PopupRows()) {
        auto popup = std::make_unique<svl::PopupMenu>();
        for (const ItemRow& item : row.items) {
            // Separators must be caught before the text is fetched, as number 0 would otherwise
            // ask for string 40000 and be inserted as an ordinary item.
            if (item.id == kSeparator) {
                popup->InsertSeparator();
                continue;
            }
            popup->InsertItem(item.id, MenuText(item.id));
            if (item.keys[0] != '\0')
                popup->SetAccelText(item.id, item.keys);
        }
        // Storing under a number that is already present destroys the popup held there, so a
        // second build invalidates pointers obtained earlier from Popup, and the links have to be
        // attached again.
        menus.popups[row.menu] = std::move(popup);
    }
    for (const auto& [id, items] : BarRows()) {
        auto bar = std::make_unique<svl::MenuBar>();
        for (const BarItem& item : items)
            bar->InsertItem(item.id, MenuText(item.id));
        menus.bars[id] = std::move(bar);
    }
}

void BuildAccelerators(AppMenus& menus) {
    auto editor = std::make_unique<svl::Accelerator>();
    FillEntryEditorKeys(*editor);
    menus.accelerators[kEntryEditorKeysId] = std::move(editor);
    auto lookup = std::make_unique<svl::Accelerator>();
    FillLookupWindowKeys(*lookup);
    menus.accelerators[kLookupWindowKeysId] = std::move(lookup);
    auto word_search = std::make_unique<svl::Accelerator>();
    FillWordSearchWindowKeys(*word_search);
    menus.accelerators[kWordSearchWindowKeysId] = std::move(word_search);
    // The number of each row becomes the key in the map, so it must differ from the three stored
    // above or it would replace one of them.
    for (const auto& [id, keys] : AccelRows()) {
        auto table = std::make_unique<svl::Accelerator>();
        for (const AccelRow& key : keys)
            table->InsertItem(key.id, svl::KeyCode(key.key));
        menus.accelerators[id] = std::move(table);
    }
}

void AttachPopups(AppMenus& menus) {
    // Walks the same rows from which BuildMenus made the bars, so each bar is found. A popup
    // number without a row in PopupRows would pass null to SetPopupMenu.
    for (const auto& [id, items] : BarRows())
        for (const BarItem& item : items)
            menus.Bar(id)->SetPopupMenu(item.id, menus.Popup(item.popup));
}

// Both items that carry a nested popup, 1212 in the file popup and 1310 in the edit popup, are
// ordinary rows of PopupRows; removing either row would leave its popup with no item to hang from.
void AttachNestedPopups(AppMenus& menus) {
    menus.Popup(kFilePopup)->SetPopupMenu(kPrintItem, menus.Popup(kPrintPopup));
    menus.Popup(kEditPopup)->SetPopupMenu(1310, menus.Popup(kSentencePopup));
}
