#pragma once

#include <cstdint>
#include <string>

// What the floating utility starts with: its interface language and its
// switches, and the texts that follow the language.

namespace hoverly {

struct StartOptions {
    // A Windows primary language identifier: 9, 10, 7, 12, 16 or 22; any
    // other value behaves as English.
    std::int32_t language = 9;
    // "/SHOWLANG": the popup menu gets the Language submenu.
    bool showLanguageMenu = false;
};

// Applies the switches of `commandLine`, searched as plain case-sensitive
// substrings: "/SHOWLANG"; then the first of "/SPANISH", "/FRENCH",
// "/GERMAN", "/ITALIAN", "/PORTUGUESE", "/ENGLISH", in this fixed order,
// that occurs sets the language (one language switch at most takes effect).
void ApplySwitches(const std::string& commandLine, StartOptions& options);

// The texts that follow the interface language, reloaded when it changes.
struct UtilityTexts {
    std::string className;        // 16 bytes
    std::string windowTitle;      // 128
    std::string helpFile;         // 16
    std::string directionCaption; // 128: string 3, then ": " and the chosen direction
    std::string documentItem;     // 128
    std::string selectionItem;    // 128
};

// LoadUtilityStrings: the texts of `language`; the direction caption is
// string 3 alone.
UtilityTexts LoadUtilityStrings(std::int32_t language);

// "WaitBox" + "S": a dialog template's name, the family and the letter of
// the language (E for English and every other language).
std::string DialogTemplateName(const std::string& family, std::int32_t language);

} // namespace hoverly
