/*
 * Searches a menu bar, already read into nested items, for the commands of its Edit menu. At each
 * level the first item whose text matches decides: if that one proves unusable, later matches are
 * not tried.
 */
#include "office/hoverly/host_menus.h"

#include "office/hoverly/menu_vocabulary.h"

namespace hoverly {
namespace {

// The result points into `items` and is valid only as long as they are.
const HostMenuItem* FirstMatching(const std::vector<HostMenuItem>& items, MenuWordList list) {
    for (const HostMenuItem& item : items) {
        // MenuTextMatches rewrites its argument, so it gets a copy.
        std::string text = item.text;
        if (MenuTextMatches(text, list))
            return &item;
    }
    return nullptr;
}

// Folds the unusable cases into 0: no item, a command of -1, and an item that opens a submenu even
// if it carries a number.
int CommandOf(const HostMenuItem* item) {
    if (item == nullptr || item->command == -1 || !item->submenu.empty())
        return 0;
    return item->command;
}

const HostMenuItem* EditMenu(const HostMenuBar& menuBar) {
    const HostMenuItem* edit = FirstMatching(menuBar, MenuWordList::kEdit);
    return edit == nullptr || edit->submenu.empty() ? nullptr : edit;
}

} // namespace

std::optional<EditCommands> FindHostEditCommands(const HostMenuBar& menuBar) {
    const HostMenuItem* edit = EditMenu(menuBar);
    if (edit == nullptr)
        return std::nullopt;
    EditCommands commands;
    commands.copy = CommandOf(FirstMatching(edit->submenu, MenuWordList::kCopy));
    if (commands.copy == 0)
        return std::nullopt;
    // Select All has to be looked for first, since the submenu word "SELECT" also occurs in
    // "SELECT ALL". A match without a command leaves 0 and the submenu is not searched.
    if (const HostMenuItem* all = FirstMatching(edit->submenu, MenuWordList::kSelectAll)) {
        commands.selectAll = CommandOf(all);
    } else if (const HostMenuItem* select =
                   FirstMatching(edit->submenu, MenuWordList::kSelectSubmenu);
               select != nullptr && !select->submenu.empty()) {
        commands.selectAll = CommandOf(FirstMatching(select->submenu, MenuWordList::kAll));
    }
    return commands;
}

std::optional<int> FindPasteCommand(const HostMenuBar& menuBar) {
    const HostMenuItem* edit = EditMenu(menuBar);
    if (edit == nullptr)
        return std::nullopt;
    return CommandOf(FirstMatching(edit->submenu, MenuWordList::kPaste));
}

} // namespace hoverly
