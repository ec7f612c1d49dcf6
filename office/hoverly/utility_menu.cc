/*
 * Builds the utility's menu as plain MenuEntry data and adapts it to the host window.
 * LoadUtilityMenu makes the base menu with Document and Selection grayed, AddLanguageMenu puts the
 * language submenu into it, and UpdateUtilityMenu enables what the host offers. Updates find their
 * items by command and not by position, so the inserted submenu does not disturb them. No function
 * here grays an item again, so a menu already enabled for one host has to be loaded afresh for
 * another.
 */
#include "office/hoverly/utility_menu.h"

#include <algorithm>
#include <array>

#include "office/hoverly/utility_strings.h"

namespace hoverly {
namespace {

// The item texts of one menu resource: Direction, Document, Selection,
// Help, About, Exit.
struct MenuTexts {
    // Matches an answer of MenuResourceNumber; LoadUtilityMenu picks the row by it.
    int number;
    std::array<const char*, 6> items;
};

// The first row doubles as the fallback. An & stands before the item's access key.
constexpr MenuTexts kMenus[] = {
    {1000, {"Di&rection", "&Document", "&Selection", "&Help...", "&About...", "E&xit"}},
    {1011, {"Di&rección", "&Documento", "&Selección", "A&yuda...", "&Acerca de...", "Sa&lir"}},
    {1008, {"&Richtung", "&Dokument", "&Wahl", "&Hilfe...", "&Info...", "&Beenden"}},
    {1007, {"Di&rection", "&Document", "&Sélection", "&Aide...", "Au su&jet de...", "Q&uitter"}},
    {1010, {"Di&rezione", "&Documento", "&Selezione", "&Guida...", "S&u...", "&Esci"}},
    {1009, {"Di&reção", "&Documento", "Se&leção", "&Ajuda...", "&Sobre...", "Sai&r"}},
};

MenuEntry Item(int command, const char* text, bool grayed = false) {
    return MenuEntry{command, text, grayed, false, {}};
}

MenuEntry Separator() {
    return MenuEntry{0, "", false, true, {}};
}

// Searches depth first, each entry before its submenu, and gives null when the command is absent.
// Command 0 is no use as a key, since separators and the submenu's heading share it. The pointer
// goes into the menu itself and is good only until entries are inserted or removed.
MenuEntry* FindItem(UtilityMenu& menu, int command) {
    for (MenuEntry& entry : menu) {
        if (entry.command == command)
            return &entry;
        if (MenuEntry* inner = FindItem(entry.submenu, command))
            return inner;
    }
    return nullptr;
}

// ModifyMenu by command with the item's text: also clears the grayed state.
void EnableItem(UtilityMenu& menu, int command, const std::string& text) {
    if (MenuEntry* item = FindItem(menu, command)) {
        item->text = text;
        item->grayed = false;
    }
}

void DumpInto(const UtilityMenu& menu, const std::string& indent, std::string& out) {
    for (const MenuEntry& entry : menu) {
        out += indent;
        if (entry.separator) {
            out += "---\n";
            continue;
        }
        // The heading of a submenu has command 0 and is written without a number; its items
        // follow, indented by two more blanks.
        if (entry.command != 0)
            out += std::to_string(entry.command) + " ";
        out += entry.text;
        if (entry.grayed)
            out += " (grayed)";
        out += '\n';
        DumpInto(entry.submenu, indent + "  ", out);
    }
}

} // namespace

// Expects the bare language number: 7 gives 1008, the row that begins with "&Richtung", while 1031
// matches no case and gets the English 1000.
int MenuResourceNumber(std::int32_t language) {
    switch (language) {
    case 10:
        return 1011;
    case 7:
        return 1008;
    case 12:
        return 1007;
    case 16:
        return 1010;
    case 22:
        return 1009;
    default:
        return 1000;
    }
}

UtilityMenu LoadUtilityMenu(std::int32_t language) {
    const int number = MenuResourceNumber(language);
    // Starting at the first row keeps the pointer valid even if no row has the number.
    const MenuTexts* texts = &kMenus[0];
    for (const MenuTexts& candidate : kMenus) {
        if (candidate.number == number)
            texts = &candidate;
    }
    // The order matters to AddLanguageMenu, which inserts at a fixed index. Document and Selection
    // start grayed until UpdateUtilityMenu learns what the host can do.
    return {
        Item(kDirectionCommand, texts->items[0]),
        Separator(),
        Item(kDocumentCommand, texts->items[1], true),
        Item(kSelectionCommand, texts->items[2], true),
        Separator(),
        Item(kHelpCommand, texts->items[3]),
        Item(kAboutCommand, texts->items[4]),
        Separator(),
        Item(kExitCommand, texts->items[5]),
    };
}

void AddLanguageMenu(UtilityMenu& menu, std::int32_t language) {
    struct LanguageItem {
        int command;
        int string;
    };
    // The submenu lists the languages in this order.
    static constexpr LanguageItem kItems[] = {
        {kEnglishCommand, kEnglishItemString}, {kSpanishCommand, kSpanishItemString},
        {kFrenchCommand, kFrenchItemString},   {kGermanCommand, kGermanItemString},
        {kItalianCommand, kItalianItemString}, {kPortugueseCommand, kPortugueseItemString},
    };
    MenuEntry languages{0, UiString(language, kLanguageMenuString), false, false, {}};
    for (const LanguageItem& item : kItems)
        languages.submenu.push_back(
            MenuEntry{item.command, UiString(language, item.string), false, false, {}});
    // In the menu from LoadUtilityMenu, index 4 is the separator after Selection. The new
    // separator takes 4, the submenu 5, and the old separator moves to 6, so the submenu has one
    // on either side. A shorter menu gets both entries at its end.
    const std::size_t separatorAt = std::min<std::size_t>(4, menu.size());
    menu.insert(menu.begin() + static_cast<std::ptrdiff_t>(separatorAt), Separator());
    menu.insert(menu.begin() + static_cast<std::ptrdiff_t>(separatorAt + 1), std::move(languages));
}

void UpdateUtilityMenu(UtilityMenu& menu, const UtilityTexts& texts, const HostOffer& offer) {
    if (MenuEntry* direction = FindItem(menu, kDirectionCommand))
        direction->text = texts.directionCaption;
    // Commands found in the host take precedence over the kind of window: with copyCommand and
    // wordWindow both set, only Selection is enabled, because the return below skips the window
    // checks.
    if (offer.copyCommand || offer.selectAllCommand) {
        if (offer.copyCommand)
            EnableItem(menu, kSelectionCommand, texts.selectionItem);
        if (offer.selectAllCommand)
            EnableItem(menu, kDocumentCommand, texts.documentItem);
        return;
    }
    // Without such commands the kind of window decides: a Word window gets both items, a mail
    // window only Document.
    if (offer.wordWindow) {
        EnableItem(menu, kSelectionCommand, texts.selectionItem);
        EnableItem(menu, kDocumentCommand, texts.documentItem);
    }
    if (offer.mailWindow)
        EnableItem(menu, kDocumentCommand, texts.documentItem);
}

// One line an entry, with "---" for a separator and "(grayed)" after a disabled item; an empty
// menu gives an empty string.
std::string DumpMenu(const UtilityMenu& menu) {
    std::string out;
    DumpInto(menu, "", out);
    return out;
}

} // namespace hoverly
