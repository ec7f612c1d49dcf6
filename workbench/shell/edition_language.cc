/*
 * Looks up an edition letter's language number and a locale's string table in two fixed lists; the
 * comparisons are exact, so "s" gives 9 and "EN" gives "es".
 */
#include "workbench/shell/edition_language.h"

#include <utility>

std::int32_t InterfaceLanguageOfEdition(const std::string& letter) {
    static constexpr std::pair<const char*, std::int32_t> kEditions[] = {
        {"E", 9}, {"S", 10}, {"F", 12}, {"G", 7}, {"I", 16}, {"P", 22},
    };
    for (const auto& [edition, language] : kEditions) {
        if (letter == edition)
            return language;
    }
    return 9;
}

std::string StringTableLanguage(const std::string& localeLanguage) {
    for (const char* language : {"en", "es", "fr", "de", "it", "pt"}) {
        if (localeLanguage == language)
            return localeLanguage;
    }
    return "es";
}
