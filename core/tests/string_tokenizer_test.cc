/*
 * Contrasts the two ways CStringTokenizer splits a text. NextToken moves a position forward and
 * ends a token at every delimiter, so neighbouring delimiters give empty tokens. GetToken counts
 * from 1 at the start of the text, skips runs of delimiters and leaves that position alone.
 * GetDelimiter depends on where NextToken has stopped.
 */
#include "core/string_tokenizer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> StepThrough(CStringTokenizer& tokenizer) {
    std::vector<std::string> tokens;
    // The old content makes it visible that the last, failing call clears the token.
    CDynString token("stale");
    while (tokenizer.NextToken(token)) {
        tokens.emplace_back(token.GetStr());
        // The cap turns a tokenizer that never answers false into a failed test instead of a hang.
        if (tokens.size() > 1000) {
            break;
        }
    }
    EXPECT_EQ(token.GetLength(), 0u) << "the final false empties the token";
    return tokens;
}

TEST(StringTokenizerTest, NextTokenEndsATokenAtEveryDelimiter) {
    struct Case {
        const char* text;
        const char* delimiters;
        std::vector<std::string> tokens;
    };
    // A leading delimiter yields an empty token, but one at the very end does not: ",a" gives two
    // tokens and "a," gives one. Every character of the delimiter string counts by itself.
    const Case cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {"a,", ",", {"a"}},
        {",a", ",", {"", "a"}},
        {"", ",", {}},
        {"one two;three", " ;", {"one", "two", "three"}},
        {"no delimiter", ",", {"no delimiter"}},
        {"caf\xE9\xA0th\xE9", "\xA0", {"caf\xE9", "th\xE9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CStringTokenizer tokenizer(c.text, c.delimiters);
        EXPECT_EQ(StepThrough(tokenizer), c.tokens);
    }
}

TEST(StringTokenizerTest, LongTextsAreSteppedThroughToTheirEnd) {
    // At 300 characters, the length does not fit into 8 bits.
    const std::string plain(300, 'x');
    CStringTokenizer whole(plain.c_str(), ",");
    EXPECT_EQ(StepThrough(whole), std::vector<std::string>{plain});

    // 30 tokens of 9 characters and a comma each: the later ones lie beyond
    // position 255.
    std::string text;
    std::vector<std::string> expected;
    for (int i = 0; i < 30; ++i) {
        expected.push_back("token" + std::to_string(1000 + i));
        text += expected.back() + ",";
    }
    CStringTokenizer tokenizer(text.c_str(), ",");
    EXPECT_EQ(StepThrough(tokenizer), expected);
    // Numbers start at 1, so token 30 is the one made with i = 29.
    EXPECT_STREQ(CStringTokenizer(text.c_str(), ",").GetToken(30).GetStr(), "token1029");
}

TEST(StringTokenizerTest, GetTokenSkipsRunsOfDelimiters) {
    struct Case {
        const char* text;
        const char* delimiters;
        std::uint32_t n;
        const char* token;
    };
    // Number 0 and numbers past the last token both give an empty string.
    const Case cases[] = {
        {"a,,b", ",", 1, "a"},  {"a,,b", ",", 2, "b"},   {"a,,b", ",", 3, ""},
        {"a,,b", ",", 0, ""},   {" x  y ", " ", 1, "x"}, {" x  y ", " ", 2, "y"},
        {" x  y ", " ", 3, ""}, {"", ",", 1, ""},        {",,,", ",", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " #" + std::to_string(c.n));
        const CStringTokenizer tokenizer(c.text, c.delimiters);
        EXPECT_STREQ(tokenizer.GetToken(c.n).GetStr(), c.token);
    }
}

TEST(StringTokenizerTest, GetTokenLeavesThePositionAlone) {
    CStringTokenizer tokenizer("a b c", " ");
    CDynString token;
    ASSERT_TRUE(tokenizer.NextToken(token));
    EXPECT_STREQ(tokenizer.GetToken(3).GetStr(), "c");
    ASSERT_TRUE(tokenizer.NextToken(token));
    EXPECT_STREQ(token.GetStr(), "b");
}

TEST(StringTokenizerTest, GetDelimiterLooksAtThePosition) {
    CStringTokenizer tokenizer("a,;b", ",;");
    EXPECT_EQ(tokenizer.GetDelimiter(), ' ') << "a letter stands at position 0";
    CDynString token;
    // Takes "a" and steps over the comma, so the position is now 2, at the semicolon.
    tokenizer.NextToken(token);
    EXPECT_EQ(tokenizer.GetDelimiter(), ';');
    // This token is empty, since a delimiter stands right at the position; the next call gets "b".
    tokenizer.NextToken(token);
    tokenizer.NextToken(token);
    EXPECT_STREQ(token.GetStr(), "b");
    EXPECT_EQ(tokenizer.GetDelimiter(), ' ') << "past the end";
}

} // namespace
