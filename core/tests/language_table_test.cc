/*
 * Checks the table of the six languages, numbered 1000 to 1005, and the strings built on it.
 * Lookups translate between these numbers, Windows language ids, letters, abbreviations and names,
 * and each kind has its own value for a miss. Other tests cover the language pairs with their
 * GUIDs, the display names, the strings that step a letter through its accented variants, and the
 * removal of accents. No test changes the table, so they can run in any order.
 */
#include "core/language_table.h"

#include <string>

#include <gtest/gtest.h>

#include "core/lang_string.h"

namespace {

std::string Text(const CDynString& s) {
    return std::string(s.GetStr(), s.GetLength());
}

// Keeps the low byte of each character, which is enough for text below 256. An accented letter
// becomes one byte, so the expected strings must hold it as one byte too.
std::string Narrow(const CWideString& s) {
    std::string text;
    for (std::size_t i = 0; i < s.GetLength(); ++i) {
        text += static_cast<char>(s.GetData()[i]);
    }
    return text;
}

TEST(LanguageTableTest, LookUpsAndTheirMisses) {
    // A language id holds the primary language in its low ten bits: 0x0C0A & 0x3FF is 10, Spanish.
    // The sublanguage above them plays no part. 999 means that no language was found.
    EXPECT_EQ(LanguageOfLangId(0x0C0A), 1001);
    EXPECT_EQ(LanguageOfLangId(9), 1000);
    EXPECT_EQ(LanguageOfLangId(25), 999);
    EXPECT_EQ(LangIdOfLanguage(1002), 7);
    // Misses differ by result type: 0 for a language id, a space for a letter, an empty string for
    // names.
    EXPECT_EQ(LangIdOfLanguage(999), 0);
    EXPECT_EQ(GetLanguageLetter(999), ' ');
    EXPECT_EQ(GetLanguageLetter(1003), 'F');
    EXPECT_EQ(Text(GetLanguageFileStem(1005)), "Portug");
    EXPECT_EQ(Text(GetLanguageName(1004)), "Italian");
    EXPECT_EQ(Text(GetLanguageAbbrev(1001)), "span");
    EXPECT_EQ(GetLanguageName(1006).GetLength(), 0u);
    // Letters and abbreviations are matched in any case, though the table gives "span" in lower
    // case and 'F' in upper case.
    EXPECT_EQ(LanguageFromAbbrev("GERM"), 1002);
    EXPECT_EQ(LanguageFromAbbrev("xxxx"), 999);
    EXPECT_EQ(LanguageFromLetter('p'), 1005);
    EXPECT_EQ(LanguageFromLetter('x'), 999);
    EXPECT_EQ(GetLanguageFlag(0x0409), 0);
    EXPECT_EQ(GetLanguageFlag(7), 1);
    EXPECT_TRUE(IsGermanFlag1(1002, 1));
    EXPECT_FALSE(IsGermanFlag1(1001, 1));
}

TEST(LanguageTableTest, PairsAndDefaults) {
    // Six languages give 6 * 5 / 2 = 15 unordered pairs.
    EXPECT_EQ(GetLanguagePairCount(), 15);
    EXPECT_EQ(GetLanguagePair(0), std::make_pair(1000, 1001));
    EXPECT_EQ(GetLanguagePair(14), std::make_pair(1001, 1005));
    // An index outside 0 to 14 gives 999 on both sides, so a caller can tell it from a real pair.
    EXPECT_EQ(GetLanguagePair(15), std::make_pair(999, 999));
    EXPECT_EQ(GetLanguagePair(-1), std::make_pair(999, 999));
    // Every unordered pair of the six languages appears exactly once.
    for (int i = 0; i < 15; ++i) {
        for (int j = i + 1; j < 15; ++j) {
            const auto [a, b] = GetLanguagePair(i);
            const auto [c, d] = GetLanguagePair(j);
            EXPECT_FALSE((a == c && b == d) || (a == d && b == c)) << i << " " << j;
        }
    }
    EXPECT_EQ(GetDefaultLangId(), 9);
    EXPECT_EQ(GetDefaultSourceLanguage(), 1000);
    EXPECT_EQ(GetDefaultTargetLanguage(), 1001);
    EXPECT_EQ(Narrow(GetEngineName(10)), "Tessaline");
    EXPECT_EQ(Narrow(GetEngineCopyright(7)),
              "Varnemont translation suite, copyright \xA9 its contributors");
    EXPECT_TRUE(GetEngineCopyright(7) == GetEngineCopyright(10));
}

TEST(LanguageTableTest, DisplayNames) {
    struct Case {
        int lang_id, interface_id;
        const char* expected;
    };
    // An interface language without names of its own, such as 25, falls back to English, while an
    // unknown language gives an empty name. Sublanguages are ignored on both sides: 0x0C0A and
    // 0x040C act as 10 and 12, which gives the French word for Spanish.
    const Case cases[] = {
        {12, 9, "French"},
        {12, 25, "French"},
        {25, 7, ""},
        {12, 7, "Französisch"},
        {9, 10, "inglés"},
        {22, 22, "português"},
        {0x0C0A, 0x040C, "espagnol"},
        {7, 16, "tedesco"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Narrow(GetLanguageDisplayName(c.lang_id, c.interface_id)), c.expected)
            << c.lang_id << "/" << c.interface_id;
    }
}

TEST(LanguageTableTest, PairGuids) {
    // Each GUID belongs to a pair of two different known languages. The same language twice, or an
    // unknown one, gives an empty string.
    EXPECT_EQ(Narrow(GetLanguagePairGuid(9, 10)), "{096146a8-a2a7-11cf-a0a7-00aa006db52a}");
    EXPECT_EQ(Narrow(GetLanguagePairGuid(12, 7)), "{096146b2-a2a7-11cf-a0a7-00aa006db52a}");
    EXPECT_EQ(Narrow(GetLanguagePairGuid(10, 22)), "{096146c5-a2a7-11cf-a0a7-00aa006db52a}");
    EXPECT_EQ(Narrow(GetLanguagePairGuid(9, 9)), "");
    EXPECT_EQ(Narrow(GetLanguagePairGuid(9, 25)), "");
}

TEST(LanguageTableTest, VariantStringsCycleThroughEachGroup) {
    for (const CLanguageInfo& row : LanguageTable()) {
        SCOPED_TRACE(Text(row.name));
        const CDynString variants = GetLanguageCharMap(row.code);
        ASSERT_EQ(variants.GetLength(), 109u);
        // Stepping from a base character returns to it.
        for (char base : {'a', 'e', 'i', 'o', 'u', 'A', 'O', 'c', 'N', '$', '\'', '"'}) {
            std::uint16_t at = 0;
            ASSERT_TRUE(variants.FindChar(base, at, 0, 0));
            char c = base;
            int steps = 0;
            // Each group of variants ends by repeating its first character. FindChar gives the
            // first place of a character, so taking the one after it walks through the group and
            // then back to the start. The step limit ends the loop if a group does not close.
            do {
                ASSERT_TRUE(variants.FindChar(c, at, 0, 0));
                c = variants.CharAt(at + 1u);
                ++steps;
            } while (c != base && steps < 20);
            EXPECT_EQ(c, base);
        }
    }
    const CDynString german = GetLanguageCharMap(1002);
    std::uint16_t at = 0;
    ASSERT_TRUE(german.FindChar('a', at, 0, 0));
    // The order within a group depends on the language: German offers a-umlaut straight after "a",
    // Portuguese a-tilde. In both, the last variant leads back to "a".
    EXPECT_EQ(german.CharAt(at + 1u), '\xE4');
    ASSERT_TRUE(german.FindChar('\xE5', at, 0, 0));
    EXPECT_EQ(german.CharAt(at + 1u), 'a');
    EXPECT_EQ(Text(GetLanguageCharMap(1005).Mid(0, 9)), "a\xE3\xE1\xE0\xE2\xE4\xE6\xE5"
                                                        "a");
    // The double quotes form the last group, at 102 to 108 of the 109 characters.
    EXPECT_EQ(Text(german.Mid(102, 7)), "\"\x93\x94\xAB\xBB\x84\"");
}

TEST(LangStringTest, AccentFreeForms) {
    struct Case {
        std::int32_t language;
        const char* text;
        const char* expected;
    };
    // Only German spells umlauts out: o-umlaut gives "oe" there but "o" for 1001, and sharp s
    // gives "ss" but "s". A capital umlaut becomes two capitals, hence "UEbel". The ligatures
    // become two letters.
    const Case cases[] = {
        {1002, "Größe Übel", "Groesse UEbel"},
        {1002, "Œuvre æ Ä ß é", "OEuvre ae AE ss e"},
        {1003, "élève", "eleve"},
        {1001, "Größe", "Grose"},
    };
    for (const Case& c : cases) {
        CLangString s(c.text, c.language);
        s.RemoveAccents();
        EXPECT_EQ(Text(s.GetText()), c.expected);
        EXPECT_EQ(s.GetLanguage(), c.language);
    }
    const CLangString joined = CLangString("ab", 1001) + CLangString("cd", 1002);
    EXPECT_EQ(Text(joined.GetText()), "abcd");
    // When the languages differ, the left operand's language is kept.
    EXPECT_EQ(joined.GetLanguage(), 1001);
    EXPECT_EQ(Text(joined.Mid(1, 2).GetText()), "bc");
    // Starting right at the end is allowed and gives an empty text.
    EXPECT_EQ(joined.Mid(4, 1).GetText().GetLength(), 0u);
}

} // namespace
