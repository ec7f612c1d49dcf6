/*
 * Checks the three other scanners of the tokenizer, ScanToken, ScanRun and ScanWithLineEnds, in
 * the markup and plain variants. Each has its own numbering of kinds and its own end kind, so a
 * number means something only together with its scanner. Unlike NextToken, they deliver a tag as a
 * token with the tag as its text. One small function per scanner collects the tokens, and the
 * shared template compares them with the cases.
 */
#include <vector>

#include <gtest/gtest.h>

#include "surface/tests/token_list.h"
#include "surface/tokenizer.h"

namespace {

struct Case {
    const char* text;
    std::vector<Token> tokens; // the end token included
};

// The end kind must belong to the scanner that is called, since it is what stops the collection.
std::vector<Token> ScanTokens(const char* text, bool markup) {
    return Scan(text, markup, kTokenEnd, [](CTokenizer& t) { return t.ScanToken(); });
}

std::vector<Token> Runs(const char* text, bool markup) {
    return Scan(text, markup, kRunEnd, [](CTokenizer& t) { return t.ScanRun(); });
}

std::vector<Token> Lines(const char* text, bool markup) {
    return Scan(text, markup, kLineTextEnd, [](CTokenizer& t) { return t.ScanWithLineEnds(); });
}

template <typename Scanner, std::size_t N>
void Expect(Scanner scanner, const Case (&cases)[N], bool markup) {
    for (const Case& c : cases) {
        EXPECT_EQ(scanner(c.text, markup), c.tokens) << (markup ? "markup: " : "plain: ") << c.text;
    }
}

// White space is a token of kind 3 here, and its text leaves out the spaces: a single space gives
// an empty text, and space, tab, space gives just the tab. A stop joins a number only before a
// digit, so "3.14" is whole but "3.x" parts into "3" and ".x".
TEST(ScanTokenTest, TokensOfBothVariants) {
    const Token End{kTokenEnd, "", ""};
    const Case cases[] = {
        {"", {End}},
        {"Mr. Smith", {{6, "Mr.", ""}, {3, "", ""}, {0, "Smith", ""}, End}},
        {"a \t b", {{0, "a", ""}, {3, "\t", ""}, {0, "b", ""}, End}},
        {"3.14 1,5 3.x",
         {{1, "3.14", ""},
          {3, "", ""},
          {1, "1,5", ""},
          {3, "", ""},
          {1, "3", ""},
          {0, ".x", ""},
          End}},
        {"well-known word- x",
         {{0, "well-known", ""}, {3, "", ""}, {0, "word-", ""}, {3, "", ""}, {0, "x", ""}, End}},
        {"word--x", {{0, "word", ""}, {2, "--", ""}, {0, "x", ""}, End}},
        {"12--3", {{1, "12", ""}, {2, "--", ""}, {1, "3", ""}, End}},
        {".5 .", {{1, ".5", ""}, {3, "", ""}, {2, ".", ""}, End}},
        {"\"a\" '",
         {{2, "-\"", ""}, {0, "a", ""}, {2, "\"-", ""}, {3, "", ""}, {2, "'-", ""}, End}},
        {"!?", {{2, "!", ""}, {2, "?", ""}, End}},
        {"\x01>x", {{0, "x", ""}, End}},
    };
    Expect(ScanTokens, cases, true);
    Expect(ScanTokens, cases, false);
}

TEST(ScanTokenTest, MarkupTagsAndEscapes) {
    const Token End{kTokenEnd, "", ""};
    // A tag still open at the end becomes the text of the end token, not its extra. In the last
    // case the skipped zero byte is followed by a blank, so the stop is not taken into the number.
    const Case markup[] = {
        {"<b>x", {{5, "<b>", ""}, {0, "x", ""}, End}},
        {"x<b", {{0, "x", ""}, {kTokenEnd, "<b", ""}}},
        // An escape is punctuation whatever it stands for.
        {"\\065", {{2, "A", ""}, End}},
        {"a\\000b", {{0, "ab", ""}, End}},
        {"1.\\000 5", {{1, "1", ""}, {2, ".", ""}, {3, "", ""}, {1, "5", ""}, End}},
    };
    Expect(ScanTokens, markup, true);
    // Here "<" and ">" give no token of their own but still part "b" from "x".
    const Case plain[] = {
        {"<b>x", {{0, "b", ""}, {0, "x", ""}, End}},
    };
    Expect(ScanTokens, plain, false);
}

// Blanks stay inside a run, while a tab is a run of its own with an empty text. An escape always
// ends the run before it; the one for the byte 0 then adds nothing, which leaves "x" and "y" as
// separate runs.
TEST(ScanRunTest, RunsTabsAndTags) {
    const Token End{kRunEnd, "", ""};
    const Case markup[] = {
        {"", {End}},
        {"ab\tc<x>d",
         {{0, "ab", ""}, {1, "", ""}, {0, "c", ""}, {2, "<x>", ""}, {0, "d", ""}, End}},
        {"a\x01 b\xE9", {{0, "a b\xE9", ""}, End}},
        {"x\\062y", {{0, "x", ""}, {0, ">", ""}, {0, "y", ""}, End}},
        {"x\\000y", {{0, "x", ""}, {0, "y", ""}, End}},
        {"<open", {{kRunEnd, "<open", ""}}},
    };
    Expect(Runs, markup, true);
    // Escapes are decoded in plain text too. The "<" still ends the run before it, but then starts
    // an ordinary text run.
    const Case plain[] = {
        {"ab\tc<x>d", {{0, "ab", ""}, {1, "", ""}, {0, "c", ""}, {0, "<x>d", ""}, End}},
        {"x\\062y", {{0, "x", ""}, {0, ">", ""}, {0, "y", ""}, End}},
    };
    Expect(Runs, plain, false);
}

// A line feed gives nothing, so "a\nb" reads as "ab"; the carriage return makes the line end.
TEST(ScanWithLineEndsTest, LineEndsRunsAndTags) {
    const Token End{kLineTextEnd, "", ""};
    const Case markup[] = {
        {"", {End}},
        {"a\r\n\r\nb", {{0, "a", ""}, {4, "\r", ""}, {4, "\r", ""}, {0, "b", ""}, End}},
        {"x . ", {{0, "x", ""}, {0, " ", ""}, {5, ".", ""}, {0, " ", ""}, End}},
        {"end. etc.x", {{1, "end.", ""}, {0, " ", ""}, {0, "etc.x", ""}, End}},
        {"a\nb", {{0, "ab", ""}, End}},
        {"<b>well-known\t!?",
         {{2, "<b>", ""}, {0, "well-known", ""}, {0, "\t", ""}, {0, "!?", ""}, End}},
        {"(a) b", {{0, "(a)", ""}, {0, " ", ""}, {0, "b", ""}, End}},
        {",\x01x", {{0, ",", ""}, {0, "x", ""}, End}},
    };
    Expect(Lines, markup, true);
    // Two line ends in a row come as one token here, but as two with markup.
    const Case plain[] = {
        {"a\r\n\r\nb", {{0, "a", ""}, {4, "\r\r", ""}, {0, "b", ""}, End}},
        {"<b>x", {{0, "b", ""}, {0, "x", ""}, End}},
    };
    Expect(Lines, plain, false);
}

} // namespace
