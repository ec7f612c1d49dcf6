/*
 * Derives normalized forms and spelling classes from single words. The pronoun routine rewrites
 * its argument in place, while the classifier leaves the word alone and makes one pass over it,
 * building the accent pattern and counting unaccented and non-capital characters, from which both
 * classes follow.
 */
#include "surface/word_variants.h"

#include <string_view>

#include "core/char_tables.h"
#include "core/language_table.h"

namespace {

bool Equals(const CDynString& text, std::string_view expected) {
    return std::string_view(text.GetStr(), text.GetLength()) == expected;
}

// Marks of the letters that the German key writes with two letters.
bool IsDoubledInGerman(char mark) {
    return mark == '"' || mark == 'e' || mark == 'E' || mark == 's' || mark == 'S';
}

} // namespace

void ExpandSpanishUsted(std::int32_t language, CDynString& word) {
    if (language != kLangSpanish) {
        return;
    }
    const CDynString upper = word.Upper();
    // The whole upper-cased word must match, length included, so a longer word that starts with an
    // abbreviation is not touched.
    if (Equals(upper, "USTED") || Equals(upper, "UD") || Equals(upper, "VD")) {
        word = "usted";
    } else if (Equals(upper, "USTEDES") || Equals(upper, "UDS") || Equals(upper, "VDS")) {
        word = "ustedes";
    } else if (Equals(upper, "DI")) {
        word = "dí";
    }
}

void SpellingVariantsFor(const CLangString& word, std::uint8_t& caseClass, std::uint8_t& accentFlag,
                         CDynString& accentPattern) {
    const CDynString& text = word.GetText();
    const std::uint32_t length = text.GetLength();
    // Starting from all blanks means the loop writes only where a mark exists.
    accentPattern = CDynString(' ', length);
    std::uint32_t unaccented = 0;
    std::uint32_t lower = 0;
    // German: where the current character's mark goes in the pattern.
    std::uint32_t position = 0;
    for (std::uint32_t i = 0; i < length; ++i, ++position) {
        const auto c = static_cast<unsigned char>(text.CharAt(i));
        const auto mark = static_cast<char>(AccentMarkOf(c));
        if (mark == ' ') {
            ++unaccented;
        } else if (word.GetLanguage() == kLangItalian) {
            accentPattern.SetAt(i, '*');
        } else if (word.GetLanguage() == kLangGerman) {
            accentPattern.SetAt(position, mark);
            if (IsDoubledInGerman(mark)) {
                // The insertion lengthens the pattern by one, so position runs ahead of i from
                // here on. In a six-letter word with sharp s at index 4, marks land at 4 and 5,
                // and the last letter belongs to position 6 while i is 5.
                accentPattern.InsertChar(position, mark);
                ++position;
            }
        } else {
            accentPattern.SetAt(i, mark);
        }
        // Digits and punctuation count here too: whatever is not a capital is lower.
        if (!IsUpperCaseLetter(c)) {
            ++lower;
        }
    }
    const std::uint32_t upper = length - lower;
    // Tested first so that an empty word gets class 1 and the read of character 0 below happens
    // only when there is one.
    if (upper == 0) {
        caseClass = 1;
    } else if (upper == 1 && IsUpperCaseLetter(static_cast<unsigned char>(text.CharAt(0)))) {
        caseClass = 3;
    } else {
        caseClass = 2;
    }
    accentFlag = unaccented < length ? 1 : 0;
}

bool IsGermanCode(std::int32_t language) {
    return language == kLangGerman;
}
