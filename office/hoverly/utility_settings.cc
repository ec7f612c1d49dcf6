/*
 * Turns the command line into start options, and a language number into the texts and dialog names
 * that follow it. An unknown language gets both the English texts and the letter E, so the two
 * choices agree.
 */
#include "office/hoverly/utility_settings.h"

#include "office/hoverly/utility_strings.h"

namespace hoverly {

void ApplySwitches(const std::string& commandLine, StartOptions& options) {
    if (commandLine.find("/SHOWLANG") != std::string::npos)
        options.showLanguageMenu = true;
    struct LanguageSwitch {
        const char* text;
        std::int32_t language;
    };
    static constexpr LanguageSwitch kSwitches[] = {
        {"/SPANISH", 10}, {"/FRENCH", 12},     {"/GERMAN", 7},
        {"/ITALIAN", 16}, {"/PORTUGUESE", 22}, {"/ENGLISH", 9},
    };
    // The order of the table decides, not the order on the command line: "/ENGLISH /GERMAN" gives
    // 7. With no match the language keeps its earlier value.
    for (const LanguageSwitch& entry : kSwitches) {
        if (commandLine.find(entry.text) != std::string::npos) {
            options.language = entry.language;
            return;
        }
    }
}

UtilityTexts LoadUtilityStrings(std::int32_t language) {
    // The sizes include the terminating zero, so 16 leaves room for 15 bytes of text.
    return UtilityTexts{
        UiString(language, kClassNameString, 16), UiString(language, kWindowTitleString, 128),
        UiString(language, kHelpFileString, 16),  UiString(language, kDirectionString, 128),
        UiString(language, kDocumentString, 128), UiString(language, kSelectionString, 128),
    };
}

std::string DialogTemplateName(const std::string& family, std::int32_t language) {
    switch (language) {
    case 10:
        return family + "S";
    case 12:
        return family + "F";
    case 7:
        return family + "G";
    case 16:
        return family + "I";
    case 22:
        return family + "P";
    default:
        return family + "E";
    }
}

} // namespace hoverly
