/*
 * Feeds words with their language codes to IsNounEndingFor and compares the yes or no answer. The
 * rows pair endings that count with near misses, and include empty words and languages that have
 * no endings.
 */
#include "surface/services/noun_ending.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "core/language_table.h"

namespace {

TEST(NounEndingTest, EndingsByLanguage) {
    // "noche" fails in Spanish while "table" passes in French, because "e" is in the French and
    // Italian set only. "CASA" fails since case counts. Portuguese "se" passes as a whole word,
    // but "classe" is stopped by its "sse".
    const struct {
        std::int32_t language;
        const char* word;
        bool expected;
    } cases[] = {
        {kLangSpanish, "canci\xF3n", true},
        {kLangSpanish, "casa", true},
        {kLangSpanish, "ciudad", true},
        {kLangSpanish, "libro", false},
        {kLangSpanish, "CASA", false},
        {kLangSpanish, "noche", false},
        {kLangFrench, "maison", true},
        {kLangFrench, "table", true},
        {kLangFrench, "mur", false},
        {kLangItalian, "stazione", true},
        {kLangItalian, "casa", true},
        {kLangItalian, "libro", false},
        {kLangPortuguese, "cidade", true},
        {kLangPortuguese, "viagem", true},
        {kLangPortuguese, "na\xE7\xE3o", true},
        {kLangPortuguese, "an\xE1lise", true},
        {kLangPortuguese, "virtude", true},
        {kLangPortuguese, "sof\xE1", true},
        {kLangPortuguese, "casa", true},
        {kLangPortuguese, "classe", false},
        {kLangPortuguese, "livro", false},
        {kLangPortuguese, "se", true},
        {kLangEnglish, "casa", false},
        {kLangGerman, "Zeitung", false},
        {kLangSpanish, "", false},
        {kLangPortuguese, "", false},
        {999, "casa", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsNounEndingFor(c.word, c.language), c.expected) << c.language << " " << c.word;
    }
}

} // namespace
