/*
 * Checks how a word is classed by its capitals, and how a replacement is rewritten to the class of
 * the word it replaces.
 */
#include "workbench/workspace/word_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WordCaseTest, ClassesOfWords) {
    struct Case {
        const char* word;
        WordCase word_case;
    };
    // A single capital counts as upper case, not as capitalized, and the empty word as lower case.
    const std::vector<Case> cases = {
        {"casa", kWordLower},
        {"CASA", kWordUpper},
        {"Casa", kWordCapitalized},
        {"McDonald", kWordMixedCapital},
        {"iPhone", kWordMixedLower},
        {"aBC", kWordMixedLower},
        {"A", kWordUpper},
        {"a", kWordLower},
        {"\xC1RBOL", kWordUpper},
        {"\xC1rbol", kWordCapitalized},
        {"", kWordLower},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordCaseClass(c.word), c.word_case) << c.word;
}

TEST(WordCaseTest, AReplacementTakesTheCaseOfTheWordItReplaces) {
    struct Case {
        const char* replaced;
        const char* replacement;
        const char* written;
    };
    // A mixed word with a leading capital passes on that capital alone: "McDonald" gives "Perro".
    // One with a small first letter leaves the replacement as typed.
    const std::vector<Case> cases = {
        {"CASA", "perro", "PERRO"},
        {"Casa", "perro", "Perro"},
        {"casa", "Perro", "perro"},
        {"McDonald", "perro", "Perro"},
        {"iPhone", "peRRo", "peRRo"},
        {"Casa",
         "\xF1"
         "and\xFA",
         "\xD1"
         "and\xFA"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(AdaptWordCase(c.replacement, WordCaseClass(c.replaced)).GetStr()),
                  c.written)
            << c.replaced;
    }
}

} // namespace
