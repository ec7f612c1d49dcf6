/*
 * Decides whether a coded string record applies to a word. Matches first compares the part of
 * speech and the gender condition, then splits the condition into tokens and passes each operator
 * token to TokenHolds. The tests are joined by "and", so the first one that fails rejects the
 * word. Nothing is kept between calls.
 */
#include "morphology/inflection/coded_string_record.h"

#include <array>

#include "core/string_tokenizer.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

struct GenderLetter {
    char letter;
    std::uint8_t part_of_speech;
    std::uint32_t feature_bits;
};

constexpr std::array<GenderLetter, 4> kGenderLetters = {{
    {'M', kPosNoun, 0x800},
    {'F', kPosNoun, 0x1000},
    {'N', kPosNoun, 0x2000},
    {'Y', kPosNoun, 0x1000000},
}};

constexpr char kOperators[] = "-+^=!&";
// Lacks '-', which tests nothing, so a condition whose only operator is '-' is accepted without
// being split.
constexpr char kTestOperators[] = "+^!&=";
constexpr char kDelimiters[] = ":,;";
// Operands this long or longer never count as endings.
constexpr std::uint32_t kLongestEnding = 11;

bool HasAnyOf(const CDynString& text, const char* characters) {
    for (const char* c = characters; *c != '\0'; ++c) {
        if (text.ContainsChar(*c, CDynString::kExact, 0)) {
            return true;
        }
    }
    return false;
}

// The last `n` characters of the word, or the word itself when shorter.
CDynString Ending(const CDynString& word, std::uint32_t n) {
    // Returning the whole word when it is short also keeps length - n from wrapping below zero.
    const std::uint32_t length = word.GetLength();
    return n >= length ? word : word.Mid(length - n, n);
}

// The outcome of one test token: false rejects the word.
bool TokenHolds(const CDynString& word, const CDynString (&endings)[kLongestEnding + 1], char op,
                const CDynString& operand) {
    const std::uint32_t n = operand.GetLength();
    // The length check keeps CharAt away from an empty word. A word that passes here still meets
    // the general '&' test below, which rejects a final capital "S".
    if (op == '&' && operand == CDynString("S") && endings[1].GetLength() == 1) {
        const char last = endings[1].CharAt(0);
        if (last == 's' || last == '\xDF' || last == 'z') {
            return false;
        }
    }
    if (op == '^') {
        std::uint16_t position = 0;
        if (!word.Find(operand, position, CDynString::kExact, 0, -1, true)) {
            return false;
        }
        // With length 8 the limit is 5: position 5 passes and 6 rejects. In words of one or two
        // characters any occurrence will do.
        const std::uint32_t length = word.GetLength();
        if (length >= 3 && position > length - 3) {
            return false;
        }
    }
    if (op == '!' && !(word == operand)) {
        return false;
    }
    // The length test comes first so that the index stays inside the array. An operand of 12
    // characters gives false, so '+' rejects the word and '&' accepts it.
    const bool ends_with = n <= kLongestEnding && endings[n] == operand;
    if (op == '&') {
        return !ends_with;
    }
    if (op == '+' || op == '=') {
        return ends_with;
    }
    return true;
}

} // namespace

bool GenderConditionHolds(std::uint8_t partOfSpeech, const CFeatureBits& features,
                          const CDynString& expression) {
    if (!expression.ContainsChar(':', CDynString::kExact, 0)) {
        return true;
    }
    // Every row is for nouns, so an expression with a colon fails for any other part of speech,
    // and also for a noun when it names no gender letter.
    for (const GenderLetter& row : kGenderLetters) {
        if (row.part_of_speech == partOfSpeech &&
            expression.ContainsChar(row.letter, CDynString::kExact, 0) &&
            CFeatureBits::ContainsAll(features, CFeatureBits::CFeatureBitsOf(row.feature_bits))) {
            return true;
        }
    }
    return false;
}

bool CCodedStringRecord::Matches(const CDynString& word, std::uint8_t partOfSpeech,
                                 const CFeatureBits& features) const {
    if (part_of_speech != partOfSpeech ||
        !GenderConditionHolds(partOfSpeech, features, condition)) {
        return false;
    }
    if (!HasAnyOf(condition, kTestOperators)) {
        return true;
    }
    // Slot n holds the last n characters, so an operand is compared with the slot of its own
    // length. Slot 0 stays empty and matches an empty operand.
    CDynString endings[kLongestEnding + 1];
    for (std::uint32_t n = 1; n <= kLongestEnding; ++n) {
        endings[n] = Ending(word, n);
    }
    CStringTokenizer tokens(condition, kDelimiters);
    CDynString token;
    while (tokens.NextToken(token)) {
        if (tokens.GetDelimiter() == ':' || token.GetLength() == 0) {
            continue;
        }
        const char op = token.CharAt(0);
        if (!CDynString(kOperators).ContainsChar(op, CDynString::kExact, 0)) {
            continue;
        }
        // For "+en,&S" and "garden", slot 2 is "en" and the last letter is 'n', so both tests
        // hold.
        if (!TokenHolds(word, endings, op, token.Mid(1, token.GetLength() - 1))) {
            return false;
        }
    }
    return true;
}
