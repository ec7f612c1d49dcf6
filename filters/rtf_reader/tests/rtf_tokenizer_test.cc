/*
 * Checks the token stream that RtfReader gives for short inputs: token number, text, parameter and
 * whether the source wrote that parameter. Each input goes into in.rtf, and a fresh reader runs
 * Init and then NextToken, after which the token's details are asked of the reader itself. Tokens
 * collects the stream up to RTF_END and compares it whole, while FirstToken looks at one token and
 * the status it leaves, which shows where reading stops.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "documents/mdf_status.h"
#include "filters/rtf/rtf_tokens.h"
#include "filters/rtf_reader/rtf_reader.h"
#include "filters/rtf_reader/tests/rtf_conversion.h"

namespace {

// The flag tells a written number from a default one: "\b" gives 1 and false, "\b0" gives 0 and
// true.
struct Token {
    std::int16_t token;
    std::string text;
    std::int32_t parameter;
    bool has_parameter;

    bool operator==(const Token&) const = default;
};

// GoogleTest prints a failed comparison through this operator, which it finds because it stands in
// the namespace of Token.
std::ostream& operator<<(std::ostream& out, const Token& token) {
    return out << "{" << token.token << ", \"" << token.text << "\", " << token.parameter << ", "
               << token.has_parameter << "}";
}

class RtfTokenizerTest : public RtfConversionTest {
protected:
    // The tokens of `rtf` up to the end of the input; a text token's
    // parameter is not compared (0).
    std::vector<Token> Tokens(const std::string& rtf) {
        temp_.Write("in.rtf", rtf);
        RtfReader reader(Source().c_str(), Target().c_str());
        EXPECT_EQ(reader.GetStatus(), 0);
        reader.Init();
        std::vector<Token> tokens;
        // The bound ends the loop even if RTF_END never comes, so a faulty reader fails a test
        // instead of hanging it.
        for (int guard = 0; guard < 100; ++guard) {
            const std::int16_t token = reader.NextToken();
            if (token == RTF_END) {
                break;
            }
            tokens.push_back({token, Text(reader.GetTokenText()),
                              token == RTF_TEXT ? 0 : reader.GetParameter(),
                              reader.HasParameter()});
        }
        return tokens;
    }

    // The first token of `rtf` and the reader's status after it.
    std::pair<std::int16_t, std::int32_t> FirstToken(const std::string& rtf) {
        temp_.Write("in.rtf", rtf);
        RtfReader reader(Source().c_str(), Target().c_str());
        reader.Init();
        const std::int16_t token = reader.NextToken();
        return {token, reader.GetStatus()};
    }
};

TEST_F(RtfTokenizerTest, ControlWordsTextAndEscapes) {
    // A lone minus counts as -1 without being a written parameter, so "\b-x" gives -1 and then the
    // text "x". A hex escape carries its byte as the parameter: "\'e9" gives 233. A line end
    // yields no token but splits the text around it.
    const struct {
        const char* rtf;
        std::vector<Token> tokens;
    } cases[] = {
        {"\\b x", {{BOLD, "b", 1, false}, {RTF_TEXT, "x", 0, false}}},
        {"\\b0\\li-360 ", {{BOLD, "b", 0, true}, {LEFT_INDENT, "li", -360, true}}},
        {"\\b-x", {{BOLD, "b", -1, false}, {RTF_TEXT, "x", 0, false}}},
        {"\\u233 x\\uc2",
         {{UNICODE_CHAR, "u", 233, true},
          {RTF_TEXT, "x", 0, false},
          {UNICODE_SKIP, "uc", 2, true}}},
        {"\\'e9\\'0D", {{HEX_VALUE, "\xe9", 233, false}, {HEX_VALUE, "\r", 13, false}}},
        {"a\r\nb", {{RTF_TEXT, "a", 0, false}, {RTF_TEXT, "b", 0, false}}},
        {"\\~\\_\\*",
         {{HARD_SPACE, "~", 0, false}, {HYPHEN, "_", 0, false}, {ASTERISK, "*", 0, false}}},
        {"\\\rx", {{RTF_UNKNOWN, "\r", 0, false}, {RTF_TEXT, "x", 0, false}}},
        {"\\tab\\emdash ", {{TAB, "tab", 1, false}, {EMDASH, "emdash", 1, false}}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(Tokens(row.rtf), row.tokens) << row.rtf;
    }
}

TEST_F(RtfTokenizerTest, EachSectionMarginWordReachesItsOwnToken) {
    const std::vector<Token> tokens = Tokens("\\marglsxn1\\margrsxn2\\margtsxn3\\margbsxn4");
    ASSERT_EQ(tokens.size(), 4u);
    // Relies on the four margin tokens being consecutive, in the order left, right, top, bottom;
    // the parameters 1 to 4 show which word each came from.
    for (std::int16_t k = 0; k < 4; ++k) {
        EXPECT_EQ(tokens[k].token, MARGIN_SXN_LEFT + k) << tokens[k];
        EXPECT_EQ(tokens[k].parameter, k + 1);
    }
}

TEST_F(RtfTokenizerTest, OnlyABlankEndsAControlWord) {
    EXPECT_EQ(Tokens("\\b;"),
              (std::vector<Token>{{BOLD, "b", 1, false}, {RTF_TEXT, ";", 0, false}}));
    EXPECT_EQ(Tokens("\\b ;"),
              (std::vector<Token>{{BOLD, "b", 1, false}, {RTF_TEXT, ";", 0, false}}));
    // One blank belongs to the word as its end; the second is already text.
    EXPECT_EQ(Tokens("\\b  x"),
              (std::vector<Token>{
                  {BOLD, "b", 1, false}, {RTF_TEXT, " ", 0, false}, {RTF_TEXT, "x", 0, false}}));
    // Every entry of a colour table keeps its separator.
    std::size_t separators = 0;
    for (const Token& token :
         Tokens("{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}")) {
        separators += token.text == ";" ? 1 : 0;
    }
    // One follows "\colortbl" directly, for an empty first entry, and one follows each of the two
    // colours.
    EXPECT_EQ(separators, 3u);
}

TEST_F(RtfTokenizerTest, EscapedBracesAndBackslashAreText) {
    EXPECT_EQ(Tokens("\\{\\}\\\\"), (std::vector<Token>{{RTF_TEXT, "{", 0, false},
                                                        {RTF_TEXT, "}", 0, false},
                                                        {BACK_SLASH, "\\", 0, false}}));
    // Symbols that an MDF string could not hold are text as well.
    EXPECT_EQ(Tokens("\\\"\\>"),
              (std::vector<Token>{{RTF_TEXT, "\"", 0, false}, {RTF_TEXT, ">", 0, false}}));
}

TEST_F(RtfTokenizerTest, AHexEscapeTakesExactlyTwoHexDigits) {
    // When the escape fails, the apostrophe becomes text and the characters after it are read
    // again as ordinary text.
    EXPECT_EQ(Tokens("\\'zz"), (std::vector<Token>{{RTF_TEXT, "'", 0, false},
                                                   {RTF_TEXT, "z", 0, false},
                                                   {RTF_TEXT, "z", 0, false}}));
    EXPECT_EQ(Tokens("\\'4"),
              (std::vector<Token>{{RTF_TEXT, "'", 0, false}, {RTF_TEXT, "4", 0, false}}));
    // "a" is a hex digit, so only the missing second digit makes this fail.
    EXPECT_EQ(Tokens("\\'a"),
              (std::vector<Token>{{RTF_TEXT, "'", 0, false}, {RTF_TEXT, "a", 0, false}}));
}

TEST_F(RtfTokenizerTest, AParameterTakesTenDigitsAndIsClamped) {
    // The first ten nines exceed 32 bits and are clamped to the maximum; the eleventh is left as
    // text.
    EXPECT_EQ(Tokens("\\fs99999999999"),
              (std::vector<Token>{{FONT_SIZE, "fs", 2147483647, true}, {RTF_TEXT, "9", 0, false}}));
    // Cutting this number to its low 32 bits would give 0, so the minimum proves that it is
    // clamped.
    EXPECT_EQ(Tokens("\\fs-4294967296 "),
              (std::vector<Token>{{FONT_SIZE, "fs", -2147483647 - 1, true}}));
    // Leading zeros count towards the ten digits.
    EXPECT_EQ(Tokens("\\fs0000000042x"),
              (std::vector<Token>{{FONT_SIZE, "fs", 42, true}, {RTF_TEXT, "x", 0, false}}));
}

TEST_F(RtfTokenizerTest, BinaryDataIsSkippedWithinTheFile) {
    EXPECT_EQ(Tokens("\\bin3 }}}x"),
              (std::vector<Token>{{RTF_BINARY, "bin", 3, true}, {RTF_TEXT, "x", 0, false}}));
    // Data that ends exactly with the file is accepted.
    EXPECT_EQ(Tokens("\\bin2 ab"), (std::vector<Token>{{RTF_BINARY, "bin", 2, true}}));
    // A negative length skips nothing.
    EXPECT_EQ(Tokens("\\bin-5 x"),
              (std::vector<Token>{{RTF_BINARY, "bin", -5, true}, {RTF_TEXT, "x", 0, false}}));
}

// What no RTF holds stops the reader at once, before it is read whole: a
// control word longer than RTF allows, binary data past the file's end.
TEST_F(RtfTokenizerTest, AnOverlongWordOrBinaryDataPastTheEndStops) {
    const std::string longest(RtfReader::kLongestWord, 'a');
    // Both limits are tried from either side: the longest word passes and one letter more stops,
    // three bytes of data satisfy "\bin3" but not "\bin4".
    const struct {
        std::string rtf;
        std::int16_t token;
        std::int32_t status;
    } cases[] = {
        {"\\" + longest + " x", RTF_UNKNOWN, MDF_OK},
        {"\\" + longest + "a x", RTF_STOP, MDF_INVALIDFILEFORMAT},
        {"\\" + std::string(200000, 'a'), RTF_STOP, MDF_INVALIDFILEFORMAT},
        {"\\bin3 abc", RTF_BINARY, MDF_OK},
        {"\\bin4 abc", RTF_STOP, MDF_INVALIDFILEFORMAT},
        {"\\bin2000000000 ab", RTF_STOP, MDF_INVALIDFILEFORMAT},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(FirstToken(row.rtf), std::make_pair(row.token, row.status))
            << row.rtf.substr(0, 40);
    }
}

} // namespace
