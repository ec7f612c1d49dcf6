/*
 * Pins the word-form routines with tables of cases: each row gives a language and a word, and the
 * loop runs the routine on it and compares every output, naming the word when one differs. Words
 * are written as Windows-1252 bytes, so accented letters appear as hex escapes. The language-code
 * check at the end needs no table.
 */
#include "surface/word_variants.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "surface/tests/token_list.h"

namespace {

// Rows that must come back unchanged stand beside those that expand: a trailing period, a longer
// word that merely begins like an abbreviation, and other languages.
TEST(WordVariantsTest, SpanishPolitePronoun) {
    const struct {
        std::int32_t language;
        const char* word;
        const char* expected;
    } cases[] = {
        {kLangSpanish, "ud", "usted"},    {kLangSpanish, "VD", "usted"},
        {kLangSpanish, "Usted", "usted"}, {kLangSpanish, "Uds", "ustedes"},
        {kLangSpanish, "vds", "ustedes"}, {kLangSpanish, "USTEDES", "ustedes"},
        {kLangSpanish, "di", "d\xED"},    {kLangSpanish, "Ud.", "Ud."},
        {kLangSpanish, "udes", "udes"},   {kLangFrench, "ud", "ud"},
        {kLangPortuguese, "Di", "Di"},
    };
    for (const auto& c : cases) {
        CDynString word(c.word);
        ExpandSpanishUsted(c.language, word);
        EXPECT_EQ(Text(word), c.expected) << c.language << " " << c.word;
    }
}

// The German rows fix the doubling: a six-letter word with one sharp s yields seven marks. Some
// literals are split after a hex escape because a following b or e would be read as one more hex
// digit.
TEST(WordVariantsTest, CaseClassAndAccentPattern) {
    const struct {
        std::int32_t language;
        const char* word;
        const char* pattern;
        std::uint8_t caseClass;
        std::uint8_t accentFlag;
    } cases[] = {
        {kLangGerman,
         "\xDC"
         "bung",
         "\"\"    ", 3, 1},
        {kLangGerman,
         "Stra\xDF"
         "e",
         "    ss ", 3, 1},
        {kLangGerman, "caf\xE9", "   /", 1, 1},
        {kLangItalian, "citt\xE0", "    *", 1, 1},
        {kLangSpanish, "canci\xF3n", "     / ", 1, 1},
        {kLangFrench, "\xC9T\xC9", "/ /", 2, 1},
        {kLangFrench, "c\x9Cur", " e  ", 1, 1},
        {kLangEnglish, "ABC", "   ", 2, 0},
        {kLangEnglish, "aB", "  ", 2, 0},
        {kLangEnglish, "Paris", "     ", 3, 0},
        {kLangEnglish, "", "", 1, 0},
    };
    for (const auto& c : cases) {
        // The start values match no row, so an output that the routine leaves unset shows up as a
        // mismatch.
        std::uint8_t caseClass = 0;
        std::uint8_t accentFlag = 9;
        CDynString pattern("stale");
        SpellingVariantsFor(CLangString(c.word, c.language), caseClass, accentFlag, pattern);
        EXPECT_EQ(Text(pattern), c.pattern) << c.word;
        EXPECT_EQ(caseClass, c.caseClass) << c.word;
        EXPECT_EQ(accentFlag, c.accentFlag) << c.word;
    }
}

TEST(WordVariantsTest, GermanCode) {
    EXPECT_TRUE(IsGermanCode(kLangGerman));
    EXPECT_FALSE(IsGermanCode(kLangEnglish));
    EXPECT_FALSE(IsGermanCode(999));
}

} // namespace
