#include "core/char_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct CaseRow {
    unsigned char c;
    unsigned char upper;
    unsigned char lower;
};

TEST(CharTablesTest, CaseMapsMapsSelectedCharacters) {
    const CaseRow rows[] = {
        {'a', 'A', 'a'},    // a
        {'z', 'Z', 'z'},    // z
        {'A', 'A', 'a'},    // A
        {'Z', 'Z', 'z'},    // Z
        {'@', '@', '@'},    // just below 'A'
        {'[', '[', '['},    // just above 'Z'
        {'`', '`', '`'},    // just below 'a'
        {'{', '{', '{'},    // just above 'z'
        {0x00, 0x00, 0x00}, // NUL
        {0xDF, 0xDF, 0xDF}, // ß has no single capital
        {0xFF, 0x9F, 0xFF}, // ÿ
        {0x9F, 0x9F, 0xFF}, // Ÿ
        {0x9A, 0x8A, 0x9A}, // š
        {0x8A, 0x8A, 0x9A}, // Š
        {0x9C, 0x8C, 0x9C}, // œ
        {0x8C, 0x8C, 0x9C}, // Œ
        {0x9E, 0x9E, 0x9E}, // ž is not mapped
        {0x8E, 0x8E, 0x8E}, // Ž is not mapped
        {0xD7, 0xD7, 0xD7}, // ×
        {0xF7, 0xF7, 0xF7}, // ÷
        {0xC0, 0xC0, 0xE0}, // À
        {0xE0, 0xC0, 0xE0}, // à
        {0xDE, 0xDE, 0xFE}, // Þ
        {0xFE, 0xDE, 0xFE}, // þ
        {0xBF, 0xBF, 0xBF}, // ¿
    };
    for (const CaseRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << int(row.c));
        EXPECT_EQ(UpperCaseOf(row.c), row.upper);
        EXPECT_EQ(LowerCaseOf(row.c), row.lower);
        EXPECT_EQ(UpperCaseMap()[row.c], row.upper);
        EXPECT_EQ(LowerCaseMap()[row.c], row.lower);
    }
}

// The two maps are inverse on exactly the 59 letter pairs and leave all other
// codes alone; a stray entry in either map breaks one of these counts.
TEST(CharTablesTest, CaseMapsAreInverseOnLetterPairs) {
    int upper_changes = 0;
    int lower_changes = 0;
    for (int i = 0; i < 256; ++i) {
        const auto c = static_cast<unsigned char>(i);
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << i);
        if (UpperCaseOf(c) != c) {
            ++upper_changes;
            EXPECT_EQ(LowerCaseOf(UpperCaseOf(c)), c);
            EXPECT_EQ(LowerCaseOf(c), c);
        }
        if (LowerCaseOf(c) != c) {
            ++lower_changes;
            EXPECT_EQ(UpperCaseOf(LowerCaseOf(c)), c);
            EXPECT_EQ(UpperCaseOf(c), c);
        }
    }
    EXPECT_EQ(upper_changes, 59);
    EXPECT_EQ(lower_changes, 59);
}

TEST(CharTablesTest, CharacterTableRecordsOfSelectedCharacters) {
    const CharRecord rows[] = {
        {'A', 'A', ' ', 1, 1},   // A
        {'E', 'E', ' ', 1, 1},   // E
        {'Y', 'Y', ' ', 1, 0},   // Y is no vowel
        {'B', 'B', ' ', 1, 0},   // B
        {'u', 'u', ' ', 0, 1},   // u
        {'y', 'y', ' ', 0, 0},   // y
        {'b', 'b', ' ', 0, 0},   // b
        {'1', '1', ' ', 0, 0},   // 1
        {0xC0, 'A', '`', 1, 1},  // À
        {0xC5, 'A', 'o', 1, 1},  // Å
        {0xC6, 'A', 'e', 1, 1},  // Æ
        {0xE3, 'a', '~', 0, 1},  // ã
        {0xE7, 'c', ',', 0, 0},  // ç
        {0xCB, 'E', '"', 1, 1},  // Ë
        {0xED, 'i', '/', 0, 1},  // í
        {0xD0, 'D', '-', 1, 0},  // Ð
        {0xF1, 'n', '~', 0, 0},  // ñ
        {0xD4, 'O', '^', 1, 1},  // Ô
        {0xD8, 'O', '|', 1, 1},  // Ø
        {0xF8, 'o', '|', 0, 0},  // ø: no vowel flag
        {0x8C, 'O', 'e', 1, 1},  // Œ
        {0x9C, 'o', 'e', 0, 1},  // œ
        {0xFC, 'u', '"', 0, 1},  // ü
        {0xDD, 'Y', '/', 1, 0},  // Ý
        {0x9F, 'Y', '"', 1, 0},  // Ÿ
        {0xFF, 'y', '"', 0, 0},  // ÿ
        {0xDE, 'D', '|', 1, 0},  // Þ
        {0xFE, 'd', '|', 0, 0},  // þ
        {0xDF, 's', 's', 0, 0},  // ß
        {0x8A, 0x8A, ' ', 0, 0}, // Š
        {0x9A, 0x9A, ' ', 0, 0}, // š
        {0xD7, 0xD7, ' ', 0, 0}, // ×
        {0xF7, 0xF7, ' ', 0, 0}, // ÷
    };
    for (const CharRecord& row : rows) {
        const unsigned char c = row.character;
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << int(c));
        const CharRecord& r = CharRecordOf(c);
        EXPECT_EQ(r.character, c);
        EXPECT_EQ(r.base, row.base);
        EXPECT_EQ(r.accent, row.accent);
        EXPECT_EQ(r.upper, row.upper);
        EXPECT_EQ(r.vowel, row.vowel);
        EXPECT_EQ(BaseLetterOf(c), row.base);
        EXPECT_EQ(AccentMarkOf(c), row.accent);
        EXPECT_EQ(IsUpperCaseLetter(c), row.upper == 1);
        EXPECT_EQ(IsVowel(c), row.vowel == 1);
        EXPECT_EQ(&CharacterTable()[c], &r);
    }
}

TEST(CharTablesTest, CharacterTableAccentRunsFollowTheirOrder) {
    // Each run of accented letters takes its marks in code order.
    struct Run {
        unsigned char first;
        const char* accents;
        unsigned char base;
    };
    const Run runs[] = {
        {0xC0, "`/^~\"oe", 'A'}, {0xE0, "`/^~\"oe", 'a'}, {0xC8, "`/^\"", 'E'},
        {0xE8, "`/^\"", 'e'},    {0xCC, "`/^\"", 'I'},    {0xEC, "`/^\"", 'i'},
        {0xD2, "`/^~\"", 'O'},   {0xF2, "`/^~\"", 'o'},   {0xD9, "`/^\"", 'U'},
        {0xF9, "`/^\"", 'u'},
    };
    for (const Run& run : runs) {
        const std::string accents = run.accents;
        for (std::size_t i = 0; i < accents.size(); ++i) {
            const auto c = static_cast<unsigned char>(run.first + i);
            SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << int(c));
            EXPECT_EQ(BaseLetterOf(c), run.base);
            EXPECT_EQ(AccentMarkOf(c), static_cast<unsigned char>(accents[i]));
            EXPECT_TRUE(IsVowel(c));
        }
    }
}

// Every row outside the letters listed in the table keeps the default record;
// and every letter's row agrees with its case partner's row.
TEST(CharTablesTest, CharacterTableRowsAgreeWithCaseMaps) {
    for (int i = 0; i < 256; ++i) {
        const auto c = static_cast<unsigned char>(i);
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << i);
        const CharRecord& r = CharRecordOf(c);
        EXPECT_EQ(r.character, c);
        const bool is_letter = LowerCaseOf(c) != c || UpperCaseOf(c) != c;
        if (!is_letter && c != 0xDF) {
            EXPECT_EQ(r.base, c);
            EXPECT_EQ(r.accent, ' ');
            EXPECT_EQ(r.upper, 0);
            EXPECT_EQ(r.vowel, 0);
            continue;
        }
        if (c == 0xDF || c == 0x8A || c == 0x9A) // ß, Š, š
            continue;
        const CharRecord& partner = CharRecordOf(r.upper ? LowerCaseOf(c) : UpperCaseOf(c));
        EXPECT_NE(r.upper, partner.upper);
        EXPECT_EQ(r.accent, partner.accent);
        EXPECT_EQ(LowerCaseOf(r.base), LowerCaseOf(partner.base));
        if (c != 0xD8 && c != 0xF8) { // Ø is a vowel, ø is not
            EXPECT_EQ(r.vowel, partner.vowel);
        }
    }
}

TEST(CharTablesTest, CollationOrderIsAPermutationAndWeightsItsInverse) {
    std::set<unsigned char> seen(CollationOrder().begin(), CollationOrder().end());
    EXPECT_EQ(seen.size(), 256u);
    for (int pos = 0; pos < 256; ++pos) {
        const unsigned char c = CollationOrder()[pos];
        EXPECT_EQ(CollationWeightOf(c), pos);
        EXPECT_EQ(CollationWeights()[c], pos);
    }
}

TEST(CharTablesTest, CollationWeightsOfLandmarks) {
    EXPECT_EQ(CollationWeightOf(0x00), 0);
    EXPECT_EQ(CollationWeightOf('@'), 0x40);
    EXPECT_EQ(CollationWeightOf('a'), 0x41);
    EXPECT_EQ(CollationWeightOf('Z'), 0x41 + 114); // 115 letters in all
    EXPECT_EQ(CollationWeightOf('['), 0x41 + 115);
    EXPECT_EQ(CollationWeightOf(0xBF), 252);
    EXPECT_EQ(CollationWeightOf(0xD7), 253); // ×
    EXPECT_EQ(CollationWeightOf(0xF7), 254); // ÷
    EXPECT_EQ(CollationWeightOf(0xFF), 255); // ÿ
}

// Each string lists characters in strictly increasing collation order.
TEST(CharTablesTest, CollationSequencesSortInOrder) {
    const std::string sequences[] = {
        "aáàâãäåAÁÀÂÃÄÅæÆbBcCçÇdDþÞðÐeéèêëEÉÈÊËfF",
        "hHiíìîïIÍÌÎÏjJ",
        "nNñÑoóòôõöOÓÒÔÕÖøØœŒpP",
        "rRsßStTuúùûüUÚÙÛÜvV",
        "xXyýYÝzZ[`{~",
        "9@a",
        "ZŠšŸ×ÿ",           // Š, š, Ÿ and ÿ sort among the symbols, in code order
        "\x8B\x8D\x9B\x9D", // the neighbours of Œ and œ, which sort with O
    };
    for (const std::string& s : sequences) {
        SCOPED_TRACE(s);
        for (std::size_t i = 1; i < s.size(); ++i) {
            const auto prev = static_cast<unsigned char>(s[i - 1]);
            const auto next = static_cast<unsigned char>(s[i]);
            EXPECT_LT(CollationWeightOf(prev), CollationWeightOf(next))
                << "0x" << std::hex << int(prev) << " before 0x" << int(next);
        }
    }
}

} // namespace
