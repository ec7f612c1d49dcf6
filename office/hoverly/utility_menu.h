#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "office/hoverly/utility_settings.h"

// The floating utility's popup menu as data: built from the menu resource
// of the interface language, completed and enabled before it shows, and
// then shown by the button window (button_window.h).

namespace hoverly {

enum UtilityCommand : int {
    kDirectionCommand = 1001,
    kDocumentCommand = 1002,
    kSelectionCommand = 1003,
    kExitCommand = 1004,
    kAboutCommand = 1005,
    kHelpCommand = 1006,
    kEnglishCommand = 1012,
    kFrenchCommand = 1013,
    kSpanishCommand = 1014,
    kGermanCommand = 1015,
    kItalianCommand = 1016,
    kPortugueseCommand = 1017,
};

struct MenuEntry {
    int command = 0; // 0 for a separator or a submenu
    std::string text;
    bool grayed = false;
    bool separator = false;
    std::vector<MenuEntry> submenu;
};
using UtilityMenu = std::vector<MenuEntry>;

// The number of the popup menu resource of the language: 1000 English (and
// every other language), 1011 Spanish, 1008 German, 1007 French, 1010
// Italian, 1009 Portuguese.
int MenuResourceNumber(std::int32_t language);
// The first submenu of that resource: Direction; separator; Document and
// Selection (grayed); separator; Help, About; separator; Exit.
UtilityMenu LoadUtilityMenu(std::int32_t language);
// Inserts a separator at position 4 and, at position 5, the Language
// submenu (string 507) with English 1012, Español 1014, Français 1013,
// Deutsch 1015, Italiano 1016, Português 1017 (strings 501, 503, 502, 504,
// 505, 506).
void AddLanguageMenu(UtilityMenu& menu, std::int32_t language);

// What the host offers for the two translation items.
struct HostOffer {
    // The host's Edit menu was read (FindHostEditCommands) and gave these.
    bool copyCommand = false;
    bool selectAllCommand = false;
    // Otherwise: a bridge recognises the host window.
    bool wordWindow = false;
    bool mailWindow = false;
};

// UpdateUtilityMenu: item 1001 reads the direction caption; Selection and
// Document are enabled (with the texts of strings 5 and 4) by the host's
// Copy and Select All commands when either was found, else by the bridges
// (the word processor both, the mail program Document).
void UpdateUtilityMenu(UtilityMenu& menu, const UtilityTexts& texts, const HostOffer& offer);

// The menu as text, one line an item, for tests and logs: "1001 Di&rection",
// "---", "1002 &Document (grayed)", a submenu's items indented under it.
std::string DumpMenu(const UtilityMenu& menu);

} // namespace hoverly
