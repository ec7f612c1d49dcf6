/*
 * Sorts a small mixed table with SortRtfKeywords and then looks up words that are in it and words
 * that are not. The table has a word with bytes above 0x7F, a word that begins another, and a word
 * listed twice, which test the byte order, the whole-word match and the stable sort.
 */
#include "filters/rtf/rtf_keywords.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RtfKeywordsTest, SortedTableFindsEveryWordAndNothingElse) {
    std::vector<RtfKeyword> table = {
        {"par", 3, "PAR"},   {"b", 1, "BOLD"},  {"\xE9t\xE9", 9, "HIGH"}, {"f", 2, "FONT"},
        {"pard", 4, "PARD"}, {"tab", 5, "TAB"}, {"dup", 7, "DUP1"},       {"dup", 8, "DUP2"},
    };
    SortRtfKeywords(table);
    // The word starting with 0xE9 comes last because bytes compare as unsigned; as signed
    // characters it would come first.
    const char* order[] = {"b", "dup", "dup", "f", "par", "pard", "tab", "\xE9t\xE9"};
    for (std::size_t k = 0; k < table.size(); ++k) {
        EXPECT_STREQ(table[k].word, order[k]) << k;
    }
    EXPECT_EQ(table[1].token, 7) << "equal words keep their order";
    for (const RtfKeyword& entry : table) {
        // The second "dup" (8) is left out because a lookup of that word gives the first one's
        // token, 7.
        if (entry.token != 8) {
            EXPECT_EQ(LookupRtfKeyword(table, CDynString(entry.word)), entry.token) << entry.word;
        }
    }
    // "pa" and "parx" lie next to "par" without being it, "" sorts before the first entry, and
    // "\xFF" runs past the last.
    for (const char* missing : {"a", "zz", "\xFF", "pa", "parx", ""}) {
        EXPECT_EQ(LookupRtfKeyword(table, CDynString(missing)), 0) << missing;
    }
    // In an empty table the search ends at once at the end position, which must give 0 without
    // reading an entry.
    EXPECT_EQ(LookupRtfKeyword({}, CDynString("b")), 0);
}

} // namespace
