/*
 * Checks the two character helpers at their edges: counts that reach past the start of a word,
 * empty texts, and characters that are not digits.
 */
#include "surface/services/word_chars.h"

#include <gtest/gtest.h>

namespace {

TEST(WordCharsTest, CharFromEndCountsFromTheLastCharacter) {
    // "lavar" has 5 characters, so 4 reaches the first one exactly, while 5 and 99 are held there.
    const struct {
        const char* word;
        unsigned fromEnd;
        char expected;
    } cases[] = {
        {"lavar", 0, 'r'}, {"lavar", 4, 'l'}, {"lavar", 5, 'l'}, {"lavar", 99, 'l'},
        {"x", 0, 'x'},     {"", 0, 0},        {"", 3, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharFromEnd(CDynString(c.word), c.fromEnd), c.expected)
            << c.word << " " << c.fromEnd;
    }
}

TEST(WordCharsTest, IsAllDigitsAcceptsOnlyDigitsAndTheEmptyText) {
    EXPECT_TRUE(IsAllDigits(CDynString("0123456789")));
    EXPECT_TRUE(IsAllDigits(CDynString()));
    EXPECT_FALSE(IsAllDigits(CDynString("12a")));
    EXPECT_FALSE(IsAllDigits(CDynString(" 1")));
    EXPECT_FALSE(IsAllDigits(CDynString("\xB9"))) << "superscript one is no digit";
}

} // namespace
