/*
 * Checks the predicates that sort punctuation into compound, closing, word-breaking and opening
 * marks. The classes overlap, so a mark may be expected in several lists. Matching is on the whole
 * text: a doubled mark belongs to a class only if it is listed itself.
 */
#include "surface/punctuation.h"

#include <gtest/gtest.h>

namespace {

TEST(PunctuationTest, CompoundEntriesAndTheirBeginnings) {
    for (const char* entry : {":\\", "...", "..", "``", "\x91\x91", "--", "''",
                              ":=", "==", "<=", ">=", "!=", "<>", ">>", "<<", "&&", "||", "==>"}) {
        EXPECT_TRUE(IsCompoundPunct(entry)) << entry;
        EXPECT_TRUE(IsCompoundPunctPrefix(entry)) << entry;
    }
    for (const char* other : {".", "=", "?!", "....", "<==", "\x92\x92", ""}) {
        EXPECT_FALSE(IsCompoundPunct(other)) << other;
    }
    // A prefix need not be an entry: "=" begins "==" but is no compound alone. The empty text
    // begins every entry, yet is none.
    for (const char* prefix : {".", "=", ":", "<", "|", ""}) {
        EXPECT_TRUE(IsCompoundPunctPrefix(prefix)) << prefix;
    }
    for (const char* other : {"?", "...x", ";", "=>"}) {
        EXPECT_FALSE(IsCompoundPunctPrefix(other)) << other;
    }
}

TEST(PunctuationTest, ClosingWordBreakAndOpening) {
    for (const char* text :
         {")", "\"", "]", "}", "'", "`", ".", "!", "?", "\x92", "''", "\x92\x92"}) {
        EXPECT_TRUE(IsClosingPunct(text)) << text;
    }
    // The single-character overload must agree with the one for texts.
    EXPECT_TRUE(IsClosingPunct('?'));
    EXPECT_FALSE(IsClosingPunct(','));
    EXPECT_FALSE(IsClosingPunct("("));
    EXPECT_FALSE(IsClosingPunct("))"));
    EXPECT_FALSE(IsClosingPunct('\x93'));

    for (const char* text : {"<", "--", ">>", "<<", "..", "..."}) {
        EXPECT_TRUE(IsWordBreakPunct(text)) << text;
    }
    for (const char* text : {".", "-", ">", "``", ""}) {
        EXPECT_FALSE(IsWordBreakPunct(text)) << text;
    }

    // The straight quotes are here and among the closing marks, so these predicates alone cannot
    // tell which side a quote stands on.
    for (const char* text : {"\"", "'", "(", "[", "{", "<", "\xBF", "\xA1", "\x84", "\x8B", "\x91",
                             "\x93", "\xB8", "\xAB", "--", ">>", "<<", "``", "\x91\x91"}) {
        EXPECT_TRUE(IsOpeningPunct(text)) << text;
    }
    for (const char* text : {")", "\x94", "\xBB", "-", "((", "\"\"", ""}) {
        EXPECT_FALSE(IsOpeningPunct(text)) << text;
    }
}

} // namespace
