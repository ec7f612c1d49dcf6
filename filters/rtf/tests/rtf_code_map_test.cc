/*
 * Checks the RTF word tables in both directions, then the underline functions. Rows of word and
 * value go from word to value and back, and must end at the word they started from. Cases that
 * cannot make the round trip, such as a second word for a value or an absent entry, stand apart
 * below the loops.
 */
#include "filters/rtf/rtf_code_map.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RtfCodeMapTest, WordsAndValuesMapBothWays) {
    const struct {
        std::span<const RtfWordValue> table;
        const char* word;
        std::int32_t value;
    } cases[] = {
        {RtfCharacterSwitches(), "strike", 'c'},
        {RtfCharacterSwitches(), "caps", 'f'},
        {RtfScriptPositions(), "super", 1},
        {RtfScriptPositions(), "sub", 2},
        {RtfAlignments(), "qr", 3},
        {RtfTabAlignments(), "tb", 4},
        {RtfTabLeaders(), "tleq", 5},
        {RtfStructureParts(), "headerf", 12},
        {RtfStructureParts(), "footerf", 15},
    };
    for (const auto& row : cases) {
        // -1 is the answer for a missing word because none of these rows has it as a value.
        EXPECT_EQ(RtfValueOfWord(row.table, row.word, -1), row.value) << row.word;
        // A row must name the first word of its value: "up" would come back as "super" and fail.
        EXPECT_EQ(std::string(RtfWordOfValue(row.table, row.value)), row.word) << row.word;
    }
    EXPECT_EQ(RtfValueOfWord(RtfScriptPositions(), "dn", -1), 2) << "a second word of a value";
    // "q" begins all the alignment words but is none of them, so a match on the beginning alone
    // would fail here.
    EXPECT_EQ(RtfValueOfWord(RtfAlignments(), "q", -1), -1);
    // 8 is kRtfFootnotePart, which no header or footer word opens.
    EXPECT_EQ(RtfWordOfValue(RtfStructureParts(), 8), nullptr);
}

TEST(RtfCodeMapTest, UnderlineWordsGiveKindAndStyle) {
    const struct {
        const char* word;
        std::int32_t kind;
        std::int32_t style;
    } cases[] = {{"ul", 1, 0}, {"uld", 1, 2}, {"uldb", 1, 1}, {"ulw", 2, 0}, {"ulnone", 0, 0}};
    for (const auto& row : cases) {
        const RtfUnderline underline = RtfUnderlineOfWord(row.word);
        EXPECT_EQ(underline.kind, row.kind) << row.word;
        EXPECT_EQ(underline.style, row.style) << row.word;
        // "ulnone" is in no table: it reads as (0, 0) by default and is written back because its
        // kind is 0.
        EXPECT_STREQ(RtfWordOfUnderline(underline), row.word);
    }
    // The style decides over the kind; a kind of its own gives "ul".
    EXPECT_STREQ(RtfWordOfUnderline({2, 1}), "uldb");
    EXPECT_STREQ(RtfWordOfUnderline({7, 0}), "ul");
    // Kind 0 is the exception: its style 2 is ignored.
    EXPECT_STREQ(RtfWordOfUnderline({0, 2}), "ulnone");
}

} // namespace
