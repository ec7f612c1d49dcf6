/*
 * Checks two lookups with defaults: an edition letter gives an interface language number, else 9,
 * and a locale gives a string table, else "es".
 */
#include "workbench/shell/edition_language.h"

#include <gtest/gtest.h>

namespace {

TEST(EditionLanguageTest, LettersGiveTheirInterfaceLanguage) {
    // Only the exact capital letter counts: "s" and "SP" fall back to 9 although "S" gives 10.
    const std::pair<const char*, std::int32_t> kCases[] = {
        {"E", 9},  {"S", 10}, {"F", 12}, {"G", 7}, {"I", 16},
        {"P", 22}, {"X", 9},  {"", 9},   {"s", 9}, {"SP", 9},
    };
    for (const auto& [letter, language] : kCases) {
        EXPECT_EQ(InterfaceLanguageOfEdition(letter), language) << letter;
    }
}

TEST(EditionLanguageTest, TheLocaleChoosesOneOfTheSixTablesElseSpanish) {
    const std::pair<const char*, const char*> kCases[] = {
        {"fr", "fr"}, {"de", "de"}, {"en", "en"}, {"es", "es"}, {"it", "it"},
        {"pt", "pt"}, {"", "es"},   {"nl", "es"}, {"c", "es"},
    };
    for (const auto& [locale, table] : kCases) {
        EXPECT_EQ(StringTableLanguage(locale), table) << locale;
    }
}

} // namespace
