/*
 * Tests how two neighbouring words change each other, with one table for each language group.
 * Check passes copies of both words to ContractAdjacentWords, which edits them in place and
 * reports through `join`, then compares all three results. The last test covers IsFrenchVieuxEt,
 * which only answers yes or no and so has its own table.
 */
#include "surface/adjacent_words.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "surface/tests/token_list.h"

namespace {

struct PairCase {
    std::int32_t language;
    const char* first;
    const char* second;
    // The two flags go straight into the call. In the rows, `verb` lets "ce" contract before
    // "est", and `relative` keeps "zu" and "dem" apart.
    bool verb;
    bool relative;
    const char* firstAfter;
    const char* secondAfter;
    // Expected to be 1 where the first word ends in an apostrophe or has absorbed the second, and
    // 0 for pairs that stay two words, even if the first was respelled, as in "an apple".
    std::uint8_t join;
};

void Check(const PairCase& c) {
    CDynString first(c.first);
    CDynString second(c.second);
    // No row expects 7, so the call has to write `join` even when it changes neither word.
    std::uint8_t join = 7;
    ContractAdjacentWords(c.language, first, second, c.verb, c.relative, join);
    const std::string row = std::to_string(c.language) + " " + c.first + " + " + c.second;
    EXPECT_EQ(Text(first), c.firstAfter) << row;
    EXPECT_EQ(Text(second), c.secondAfter) << row;
    EXPECT_EQ(join, c.join) << row;
}

TEST(AdjacentWordsTest, EnglishArticle) {
    // "Hour" takes "An" but "hours" keeps "a", so the silent "h" is not a general rule about words
    // that begin with "hour". An accented first vowel, as in "\xE9t\xE9", and an empty second word
    // leave the article alone.
    const PairCase cases[] = {
        {kLangEnglish, "a", "apple", false, false, "an", "apple", 0},
        {kLangEnglish, "A", "Hour", false, false, "An", "Hour", 0},
        {kLangEnglish, "a", "umbrella", false, false, "an", "umbrella", 0},
        {kLangEnglish, "a", "hours", false, false, "a", "hours", 0},
        {kLangEnglish, "a", "\xE9t\xE9", false, false, "a", "\xE9t\xE9", 0},
        {kLangEnglish, "a", "", false, false, "a", "", 0},
        {kLangEnglish, "an", "apple", false, false, "an", "apple", 0},
    };
    for (const PairCase& c : cases) {
        Check(c);
    }
}

TEST(AdjacentWordsTest, FrenchElision) {
    // A backquote before the second word is dropped whether or not the first word contracts: "le"
    // gives "l'" and "homme", while "grand" stays as it is before "h\xE9ros". "onze" and
    // "onzi\xE8me" block elision despite their vowel. "y" allows it as a word of its own, also in
    // "y vais", but not in "yaourt". "quelque" contracts before "un" and not before "autre".
    const PairCase cases[] = {
        {kLangFrench, "je", "aime", false, false, "j'", "aime", 1},
        {kLangFrench, "Le", "\xE9t\xE9", false, false, "L'", "\xE9t\xE9", 1},
        {kLangFrench, "de", "onze", false, false, "de", "onze", 0},
        {kLangFrench, "le", "onzi\xE8me", false, false, "le", "onzi\xE8me", 0},
        {kLangFrench, "presque", "il", false, false, "presque", "il", 0},
        {kLangFrench, "que", "il", false, false, "qu'", "il", 1},
        {kLangFrench, "parce que", "elle", false, false, "parce qu'", "elle", 1},
        {kLangFrench, "lorsque", "il", false, false, "lorsqu'", "il", 1},
        {kLangFrench, "lorsque", "Marie", false, false, "lorsque", "Marie", 0},
        {kLangFrench, "puisque", "on", false, false, "puisqu'", "on", 1},
        {kLangFrench, "jusque", "ici", false, false, "jusqu'", "ici", 1},
        {kLangFrench, "quelque", "un", false, false, "quelqu'", "un", 1},
        {kLangFrench, "quelque", "autre", false, false, "quelque", "autre", 0},
        {kLangFrench, "ce", "est", true, false, "c'", "est", 1},
        {kLangFrench, "ce", "est", false, false, "ce", "est", 0},
        {kLangFrench, "le", "`homme", false, false, "l'", "homme", 1},
        {kLangFrench, "grand", "`h\xE9ros", false, false, "grand", "h\xE9ros", 0},
        {kLangFrench, "", "`hache", false, false, "", "hache", 0},
        {kLangFrench, "le", "livre", false, false, "le", "livre", 0},
        {kLangFrench, "ne", "", false, false, "ne", "", 0},
        {kLangFrench, "je", "y", false, false, "j'", "y", 1},
        {kLangFrench, "ne", "y vais", false, false, "n'", "y vais", 1},
        {kLangFrench, "le", "yaourt", false, false, "le", "yaourt", 0},
    };
    for (const PairCase& c : cases) {
        Check(c);
    }
}

TEST(AdjacentWordsTest, ItalianElisionAndLo) {
    // "ed" and "lo" are respellings and expect 0, while the apostrophe forms expect 1. "Il" keeps
    // its capital in "L'" but becomes a lower-case "lo" before "zio". A lone "s" is too little to
    // call for "lo". "dove" contracts before "\xE8" and not before "\xE8ra", although "La" does
    // contract there.
    const PairCase cases[] = {
        {kLangItalian, "e", "anche", false, false, "ed", "anche", 0},
        {kLangItalian, "il", "amico", false, false, "l'", "amico", 1},
        {kLangItalian, "Il", "amico", false, false, "L'", "amico", 1},
        {kLangItalian, "la", "isola", false, false, "l'", "isola", 1},
        {kLangItalian, "La", "\xE8ra", false, false, "L'", "\xE8ra", 1},
        {kLangItalian, "il", "studente", false, false, "lo", "studente", 0},
        {kLangItalian, "Il", "zio", false, false, "lo", "zio", 0},
        {kLangItalian, "il", "gnomo", false, false, "lo", "gnomo", 0},
        {kLangItalian, "il", "psicologo", false, false, "lo", "psicologo", 0},
        {kLangItalian, "il", "sale", false, false, "il", "sale", 0},
        {kLangItalian, "il", "s", false, false, "il", "s", 0},
        {kLangItalian, "il", "libro", false, false, "il", "libro", 0},
        {kLangItalian, "Dove", "\xE8", false, false, "Dov'", "\xE8", 1},
        {kLangItalian, "come", "\xE8", false, false, "com'", "\xE8", 1},
        {kLangItalian, "dove", "\xE8ra", false, false, "dove", "\xE8ra", 0},
        {kLangItalian, "dove", "abiti", false, false, "dove", "abiti", 0},
    };
    for (const PairCase& c : cases) {
        Check(c);
    }
}

TEST(AdjacentWordsTest, GermanPrepositionWithArticle) {
    // The contraction goes into the first word and the second is expected to be empty, so "zu" and
    // "dem" give "zum" and "". A capital first letter is kept, but "ZU" in full capitals is not
    // recognised. "von" with "das" has no contracted form here.
    const PairCase cases[] = {
        {kLangGerman, "zu", "dem", false, false, "zum", "", 1},
        {kLangGerman, "zu", "dem", false, true, "zu", "dem", 0},
        {kLangGerman, "Bei", "dem", false, false, "Beim", "", 1},
        {kLangGerman, "in", "das", false, false, "ins", "", 1},
        {kLangGerman, "Zu", "der", false, false, "Zur", "", 1},
        {kLangGerman, "von", "das", false, false, "von", "das", 0},
        {kLangGerman, "ZU", "dem", false, false, "ZU", "dem", 0},
        // Other languages and codes change nothing.
        {kLangSpanish, "a", "el", false, false, "a", "el", 0},
        {kLangPortuguese, "de", "o", false, false, "de", "o", 0},
        {999, "le", "`homme", false, false, "le", "`homme", 0},
    };
    for (const PairCase& c : cases) {
        Check(c);
    }
}

TEST(AdjacentWordsTest, FrenchVieuxBeforePluralsAndEt) {
    // The second word may be "et" in either case, and even "\xC9T" with its accented capital
    // counts. "amis" is accepted where "homme" is not. The first word has to be "vieux" itself, as
    // "vieil" fails, and the language has to be French.
    const struct {
        std::int32_t language;
        const char* first;
        const char* second;
        bool expected;
    } cases[] = {
        {kLangFrench, "vieux", "amis", true},   {kLangFrench, "Vieux", "et", true},
        {kLangFrench, "vieux", "homme", false}, {kLangGerman, "vieux", "et", false},
        {kLangFrench, "vieux", "\xC9T", true},  {kLangFrench, "vieil", "amis", false},
        {kLangFrench, "vieux", "", false},
    };
    for (const auto& c : cases) {
        // The words are passed as plain literals and not compared afterwards, since this function
        // gives back only its answer.
        EXPECT_EQ(IsFrenchVieuxEt(c.language, c.first, c.second), c.expected)
            << c.language << " " << c.first << " " << c.second;
    }
}

} // namespace
