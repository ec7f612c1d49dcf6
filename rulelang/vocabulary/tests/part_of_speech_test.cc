/*
 * Checks the built-in part-of-speech table and the lookups by position and by tag, without any
 * catalogue. Positions 22 and 23 are aliases whose records carry the code of an earlier entry, so
 * going from position to tag and back need not return the same number.
 */
#include "rulelang/vocabulary/part_of_speech.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string Text(const CDynString& s) {
    return std::string(s.GetStr(), s.GetLength());
}

TEST(PartOfSpeechTest, TagsByPosition) {
    struct Case {
        std::int32_t code;
        const char* tag;
    };
    // Codes are cut to their low byte: 257 becomes 1 and -1 becomes 255. Positions past 23 read as
    // unknown.
    const Case cases[] = {
        {0, "Unk."},  {1, "Noun"},  {3, "Verb"},  {11, "Slot"},  {14, "PPro"},  {21, "Note"},
        {22, "Mis2"}, {23, "Phr."}, {24, "Unk."}, {255, "Unk."}, {257, "Noun"}, {-1, "Unk."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(PosTagName(c.code)), c.tag) << c.code;
    }
}

TEST(PartOfSpeechTest, RecordsCarryTheirCodesAndTheAliasesPointBack) {
    const auto& table = PartOfSpeechTable();
    // Stops at 21 because the two alias records do not carry their own position.
    for (std::uint32_t i = 0; i <= 21; ++i) {
        EXPECT_EQ(table[i].code, i);
        ASSERT_NE(table[i].englishName, nullptr);
    }
    EXPECT_EQ(table[22].code, kPosPrefix);
    EXPECT_EQ(table[23].code, kPosPhrase);
    EXPECT_STREQ(table[11].englishName, "Phrase");
    EXPECT_EQ(table[22].catalogueNumbers[0], 220);
    EXPECT_EQ(table[23].catalogueNumbers[2], 240);
}

TEST(PartOfSpeechTest, CodeFromTagNameNormalisesTheCallersText) {
    // The lookup trims and upper-cases its argument in place, so callers must expect their string
    // to change.
    CDynString noun(" noun ");
    EXPECT_EQ(PosCodeFromTagName(noun), 1);
    EXPECT_EQ(Text(noun), "NOUN");

    struct Case {
        const char* text;
        std::uint8_t code;
    };
    // Inner spaces stay and the whole tag must match. A result of 0 means either "Unk." or no
    // match.
    const Case cases[] = {
        {"mis2", 15}, {"phr.", 11}, {"SLOT", 11}, {"  adj.", 4}, {"Nomen", 0},
        {"", 0},      {"Unk.", 0},  {"No un", 0}, {"nou", 0},    {"nouns", 0},
    };
    for (const Case& c : cases) {
        CDynString text(c.text);
        EXPECT_EQ(PosCodeFromTagName(text), c.code) << c.text;
    }
}

TEST(PartOfSpeechTest, DisplayNamesStayEmptyUntilLocalised) {
    // Holds only while nothing in the process has called LocalizePartOfSpeechNames.
    for (std::int32_t code = 0; code < 24; ++code) {
        EXPECT_EQ(PosDisplayName(code).GetLength(), 0u) << code;
    }
    EXPECT_EQ(PosCodeFromDisplayName("Verb"), 0);
    EXPECT_EQ(PosCodeFromDisplayName("Noun"), 0);
}

} // namespace
