/*
 * Runs a table of sentences through AddSpanishInvertedMark and compares the prefix left behind.
 * The rows expect the mark in front of any prefix text already there, and no change for French and
 * English.
 */
#include "surface/services/inverted_mark.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"

namespace {

TEST(InvertedMarkTest, SpanishQuestionsAndExclamationsOnly) {
    // "?!" expects \xA1 alone, so the last character decides, not the first mark found.
    const struct {
        std::int32_t language;
        const char* sentence;
        const char* prefix;
        const char* expected;
    } cases[] = {
        {kLangSpanish, "Qu\xE9 hora es?", "", "\xBF"},
        {kLangSpanish, "Hola!", "", "\xA1"},
        {kLangSpanish, "S\xED?", "  ", "\xBF  "},
        {kLangSpanish, "Hola.", "x", "x"},
        {kLangSpanish, "?!", "", "\xA1"},
        {kLangSpanish, "", "", ""},
        {kLangFrench, "Quoi?", "", ""},
        {kLangEnglish, "Why!", "x", "x"},
    };
    for (const auto& c : cases) {
        CDynString prefix(c.prefix);
        AddSpanishInvertedMark(c.language, c.sentence, prefix);
        EXPECT_EQ(std::string(prefix.GetStr(), prefix.GetLength()), c.expected)
            << c.language << " " << c.sentence;
    }
}

} // namespace
