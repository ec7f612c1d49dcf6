/*
 * Checks the real keyword table by looking words up in it with LookupRtfKeyword. The first test
 * walks the whole table, the second pins chosen words to their tokens, and the third tries words
 * that are not listed. Since the lookup is a binary search, these tests also depend on
 * RtfKeywordTable handing the table out sorted.
 */
#include "filters/rtf/rtf_keyword_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace {

TEST(RtfKeywordTableTest, EveryWordFindsItsOwnToken) {
    const auto table = RtfKeywordTable();
    // The size is exact, so adding or removing a control word means changing this number too.
    ASSERT_EQ(table.size(), 247u);
    for (const RtfKeyword& entry : table) {
        // The search stops at the first of equal words, so a word listed twice with different
        // tokens fails here.
        EXPECT_EQ(LookupRtfKeyword(table, CDynString(entry.word)), entry.token) << entry.word;
        EXPECT_EQ(std::strchr(entry.word, ' '), nullptr) << '"' << entry.word << '"';
    }
}

TEST(RtfKeywordTableTest, WordsThatOnceClashedOrEndedInABlankResolve) {
    const auto table = RtfKeywordTable();
    // Different words may share a token, as "up" and "super" do with 84. "colno" and "colno "
    // differ in the trailing blank alone, and just the first is a word of the table.
    const std::pair<const char*, int> cases[] = {
        {"marglsxn", 109},
        {"margrsxn", 110},
        {"margtsxn", 111},
        {"margbsxn", 112},
        {"colno", 29},
        {"colsr", 29},
        {"colw", 29},
        {"pgnhn", 29},
        {"colno ", 0},
        {"pgnhnsh", 29},
        {"margl", 105},
        {"par", 35},
        {"\\", 7},
        {"|", 98},
        {"'", 10},
        {"up", 84},
        {"super", 84},
        {"cb", 114},
        {"u", 116},
        {"uc", 117},
        {"listtext", 39},
        {"listtable", 24},
        {"listoverridetable", 24},
    };
    for (const auto& [word, token] : cases) {
        EXPECT_EQ(LookupRtfKeyword(table, CDynString(word)), token) << '"' << word << '"';
    }
}

TEST(RtfKeywordTableTest, WordsOutsideTheTableAnswerZero) {
    const auto table = RtfKeywordTable();
    // Before the first entry ("'") and after the last ("~").
    for (const char* word : {"", " ", "!", "\x7f", "\xff", "zzz", "parx", "margsxn"}) {
        // "parx" and "margsxn" fall between entries: the search lands on a neighbour, and the
        // comparison of the whole word has to turn it down.
        EXPECT_EQ(LookupRtfKeyword(table, CDynString(word)), 0) << '"' << word << '"';
    }
}

} // namespace
