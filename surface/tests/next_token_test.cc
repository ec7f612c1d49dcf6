/*
 * Checks NextToken on both tokenizer variants by comparing complete token lists, each made of
 * kind, text and extra. Texts without markup must read the same in both. The markup variant
 * collects tags into the extra of a later token and decodes escapes, while the plain variant takes
 * the same characters as text. The last tests drive a tokenizer by hand to check its status, its
 * repeated end token, its reading of a changed text, and saving and restoring its state.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "surface/tests/token_list.h"
#include "surface/tokenizer.h"

namespace {

struct Case {
    const char* text;
    std::vector<Token> tokens; // the end token included
};

// Taking the array by reference lets the compiler deduce N. The message names the variant because
// the same cases may run through both.
template <std::size_t N> void ExpectTokens(const Case (&cases)[N], bool markup) {
    for (const Case& c : cases) {
        EXPECT_EQ(NextTokens(c.text, markup), c.tokens)
            << (markup ? "markup: " : "plain: ") << c.text;
    }
}

// Fits only texts with no tag left over at the end. Where one is pending, the cases spell out the
// end token with that tag as its extra.
const Token End{kTokenEnd, "", ""};

// None of these texts holds a "<" or a backslash, so both variants must agree. Compound marks grow
// as long as the characters so far begin a known compound: "==>" passes through "=" and "==" and
// stays whole, while "=>" begins none and falls into "=" and ">".
TEST(NextTokenTest, WordsNumbersAndPunctuationInBothVariants) {
    // A straight double quote comes out with a hyphen that marks its side: before it when it
    // opens, after it when it closes. One followed by a blank, as in the case with "say", counts
    // as closing.
    const Case cases[] = {
        {"", {End}},
        {"  \t\x01 ", {End}},
        {"Mr. Smith", {{6, "Mr.", ""}, {0, "Smith", ""}, End}},
        {"the end.", {{0, "the", ""}, {6, "end.", ""}, End}},
        {"etc.,", {{6, "etc.", ""}, {2, ",", ""}, End}},
        {"U.S.A. now", {{6, "U.S.A.", ""}, {0, "now", ""}, End}},
        {"e.g., x", {{6, "e.g.", ""}, {2, ",", ""}, {0, "x", ""}, End}},
        // Punctuation that opens nothing joins what follows it.
        {",x", {{1, ",x", ""}, End}},
        {"word..", {{0, "word", ""}, {2, "..", ""}, End}},
        {"3.14", {{1, "3.14", ""}, End}},
        {"3. x", {{1, "3", ""}, {2, ".", ""}, {0, "x", ""}, End}},
        {"1,000", {{1, "1,000", ""}, End}},
        {"12)", {{1, "12", ""}, {2, ")", ""}, End}},
        {"abc123", {{1, "abc123", ""}, End}},
        {"well-known", {{1, "well-known", ""}, End}},
        {"AT&T", {{1, "AT&T", ""}, End}},
        {"$5 .5 #1", {{1, "$5", ""}, {1, ".5", ""}, {1, "#1", ""}, End}},
        {"word--", {{0, "word", ""}, {2, "--", ""}, End}},
        {"a--b", {{0, "a", ""}, {2, "--", ""}, {0, "b", ""}, End}},
        {"...", {{2, "...", ""}, End}},
        {"?!", {{2, "?", ""}, {2, "!", ""}, End}},
        {"==>", {{2, "==>", ""}, End}},
        {"=>", {{2, "=", ""}, {2, ">", ""}, End}},
        {"(see", {{2, "(", ""}, {0, "see", ""}, End}},
        {"(a)", {{2, "(", ""}, {0, "a", ""}, {2, ")", ""}, End}},
        {"\"hi\"", {{2, "-\"", ""}, {0, "hi", ""}, {2, "\"-", ""}, End}},
        {"say \" now", {{0, "say", ""}, {2, "\"-", ""}, {0, "now", ""}, End}},
        {"don't word's", {{0, "don't", ""}, {0, "word's", ""}, End}},
        {"l'homme", {{0, "l'homme", ""}, End}},
        {"'tis", {{2, "'", ""}, {0, "tis", ""}, End}},
        {"caf\xE9 \x8Bx\x9B", {{0, "caf\xE9", ""}, {0, "\x8Bx\x9B", ""}, End}},
        {"\x93Hola\x94", {{2, "\x93", ""}, {0, "Hola", ""}, {2, "\x94", ""}, End}},
        {"a,;b", {{1, "a,;b", ""}, End}},
        {"a\r\nb", {{0, "a", ""}, {0, "b", ""}, End}},
    };
    ExpectTokens(cases, true);
    ExpectTokens(cases, false);
}

// A tag met inside or right after a word goes to the token after it, so "wo<b>rd next" gives
// "word" without an extra and "next" with "<b>". Tags in a row are joined and blanks between them
// dropped.
TEST(NextTokenTest, MarkupKeepsTagsApartAsTheExtraOfTheNextToken) {
    // An escape takes the three characters after the backslash as decimal digits, each less 48,
    // and keeps the low byte. For "0:0" the colon counts as 10, so the value is 100, the letter d.
    // With no characters left, each digit is -48 and the sum -5328, whose low byte is 48, the
    // character 0.
    const Case cases[] = {
        {"<b>Hello</b> world", {{0, "Hello", "<b>"}, {0, "world", "</b>"}, End}},
        {"wo<b>rd next", {{0, "word", ""}, {0, "next", "<b>"}, End}},
        {"<p><i>x</i>", {{0, "x", "<p><i>"}, {kTokenEnd, "", "</i>"}}},
        {"x <br> <hr>", {{0, "x", ""}, {kTokenEnd, "", "<br><hr>"}}},
        {"\\060b\\062", {{2, "<", ""}, {0, "b", ""}, {2, ">", ""}, End}},
        {"\\065 \\092", {{0, "A", ""}, {2, "\\", ""}, End}},
        {"a\\060b", {{0, "a", ""}, {2, "<", ""}, {0, "b", ""}, End}},
        {"7\\060", {{1, "7", ""}, {2, "<", ""}, End}},
        {"caf\\233", {{0, "caf\xE9", ""}, End}},
        // The formula holds for any three characters, and for missing ones.
        {"\\0:0", {{0, "d", ""}, End}},
        {"x\\", {{1, "x0", ""}, End}},
    };
    ExpectTokens(cases, true);
}

// In plain text "<" cuts a word but ">" does not, which is why "a<b" gives three tokens while
// "b>Hello" stays one.
TEST(NextTokenTest, PlainTextReadsTagsAndEscapesAsCharacters) {
    const Case cases[] = {
        {"<b>Hello", {{2, "<", ""}, {1, "b>Hello", ""}, End}},
        {"a<b", {{0, "a", ""}, {2, "<", ""}, {0, "b", ""}, End}},
        {"<<", {{2, "<<", ""}, End}},
        {"\\060", {{1, "\\060", ""}, End}},
    };
    ExpectTokens(cases, false);
}

// The value is cut to one byte, so 256 becomes 0 just like 000. The skipped byte does not end a
// word either: the letters around it join to "ab".
TEST(NextTokenTest, EscapesOfTheByteZeroAreSkipped) {
    const Case cases[] = {
        {"a\\000b c", {{0, "ab", ""}, {0, "c", ""}, End}},
        {"\\256", {End}},
        {"x \\000", {{0, "x", ""}, End}},
    };
    ExpectTokens(cases, true);
}

// In each case the texts and extras together still hold all characters of the source except the
// blanks.
TEST(NextTokenTest, UnclosedTagsLoseNoText) {
    const Case cases[] = {
        // The first "<" opened no tag: it is punctuation, what follows it
        // text, and the second "<" opens the tag.
        {"x <y <b>z", {{0, "x", ""}, {2, "<", ""}, {0, "y", ""}, {0, "z", "<b>"}, End}},
        {"ab<c <i>d", {{0, "ab", ""}, {2, "<", ""}, {0, "c", ""}, {0, "d", "<i>"}, End}},
        {"<a<b>", {{2, "<", ""}, {0, "a", ""}, {kTokenEnd, "", "<b>"}}},
        // A tag still open at the end is the extra of the end token; the
        // word before it is kept.
        {"word <b", {{0, "word", ""}, {kTokenEnd, "", "<b"}}},
        {"word<b", {{0, "word", ""}, {kTokenEnd, "", "<b"}}},
        {"end.<i", {{6, "end.", ""}, {kTokenEnd, "", "<i"}}},
    };
    ExpectTokens(cases, true);
}

TEST(NextTokenTest, StatusTellsMalformedMarkup) {
    const CDynString bad("x <y <b>z");
    CMarkupTokenizer tokenizer(&bad);
    // The loop has no guard and relies on the end token being reached. Status is read only
    // afterwards, so a fault met midway must still be reported at the end.
    while (tokenizer.NextToken() != kTokenEnd) {
    }
    EXPECT_EQ(tokenizer.GetStatus(), 1);

    const CDynString good("<b>x</b> \\060y");
    CMarkupTokenizer clean(&good);
    while (clean.NextToken() != kTokenEnd) {
    }
    EXPECT_EQ(clean.GetStatus(), 0);
}

TEST(NextTokenTest, EndIsRepeatedAndTheTextIsReadAtEveryCall) {
    CDynString text("one two");
    CPlainTokenizer tokenizer(&text);
    EXPECT_EQ(tokenizer.NextToken(), kTokenWord);
    EXPECT_EQ(Text(tokenizer.GetTokenText()), "one");
    // The tokenizer keeps a pointer to the text and a read position, not a copy. After "one" the
    // position lies before the second word, so the new text yields "tree".
    text = "one tree";
    EXPECT_EQ(tokenizer.NextToken(), kTokenWord);
    EXPECT_EQ(Text(tokenizer.GetTokenText()), "tree");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tokenizer.NextToken(), kTokenEnd);
        EXPECT_EQ(tokenizer.GetTokenText().GetLength(), 0u);
        EXPECT_EQ(tokenizer.GetExtra().GetLength(), 0u);
    }
    text = "x";
    EXPECT_EQ(tokenizer.NextToken(), kTokenEnd) << "a shorter text past the read position";
    // Changing the text does not move the read position back; only this reset makes the shorter
    // text readable.
    tokenizer.Reset(&text, 0);
    EXPECT_EQ(tokenizer.NextToken(), kTokenWord);
    EXPECT_EQ(Text(tokenizer.GetTokenText()), "x");
}

TEST(NextTokenTest, SavedStateIsRestored) {
    const CDynString text("alpha beta");
    CPlainTokenizer tokenizer(&text);
    ASSERT_EQ(tokenizer.NextToken(), kTokenWord);
    CTokenizerState state;
    // Saved after "alpha" and before "beta", so restoring makes the tokenizer deliver "beta" a
    // second time.
    tokenizer.SaveState(state);
    ASSERT_EQ(tokenizer.NextToken(), kTokenWord);
    EXPECT_EQ(Text(tokenizer.GetTokenText()), "beta");
    tokenizer.RestoreState(state);
    ASSERT_EQ(tokenizer.NextToken(), kTokenWord);
    EXPECT_EQ(Text(tokenizer.GetTokenText()), "beta");
}

} // namespace
