#include "rulelang/compiler/rule_scanner.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rulelang/compiler/rule_compile_state.h"
#include "rulelang/compiler/rule_source.h"
#include "rulelang/program/rule_symbol_table.h"
#include "rulelang/program/rule_tokens.h"
#include "rulelang/program/rule_vocabulary.h"
#include "rulelang/program/tests/tuple_builder.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

constexpr const char* kStray = "Error in lex\n";

CDynString Text(const std::string& bytes) {
    CDynString text;
    if (!bytes.empty()) {
        std::memcpy(text.GetBuffer(static_cast<std::uint32_t>(bytes.size())), bytes.data(),
                    bytes.size());
        text.SetLength(static_cast<std::uint32_t>(bytes.size()));
    }
    return text;
}

std::string Str(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// Makes `source` the source text, as it stands, and resets the scanner.
void Start(const std::string& source) {
    SetRuleSource(Text(source));
    RuleLexReset();
}

// The tokens of `source` up to the end of the input, or up to and with the
// first T_SCAN_ERROR.
std::vector<std::int32_t> Tokens(const std::string& source) {
    Start(source);
    std::vector<std::int32_t> tokens;
    for (std::int32_t token = RuleLex(); token != 0; token = RuleLex()) {
        tokens.push_back(token);
        if (token == T_SCAN_ERROR || tokens.size() > 1000) {
            break;
        }
    }
    return tokens;
}

class RuleScannerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterRuleSymbols(); }

    void SetUp() override { RuleCompileState().errorMessage = "earlier message"; }

    // How often the stray-character message was reported.
    std::size_t StrayCount() const {
        std::size_t count = 0;
        for (const std::string& text : messages_.Get()) {
            count += text == kStray ? 1 : 0;
        }
        return count;
    }

    ReportedMessages messages_;
};

TEST_F(RuleScannerTest, OperatorsAndPunctuationTakeTheLongestMatch) {
    struct Case {
        const char* source;
        std::vector<std::int32_t> tokens;
        std::size_t strays;
    };
    const Case cases[] = {
        {"==>", {T_ARROW}, 0},
        {"= =>", {T_ASSIGN, T_ASSIGN, T_GREATER}, 0},
        {"=>", {T_ASSIGN, T_GREATER}, 0},
        {"==", {T_EQUAL}, 0},
        {"!==", {T_NOT_EQUAL, T_ASSIGN}, 0},
        {"! =", {T_NOT, T_ASSIGN}, 0},
        {"&&||", {T_AND, T_OR}, 0},
        {"&|", {}, 2},
        {"( ) [ ] { } < > / \\ , . : ; +",
         {T_LPAREN, T_RPAREN, T_LBRACKET, T_RBRACKET, T_LBRACE, T_RBRACE, T_LESS, T_GREATER,
          T_SLASH, T_BACKSLASH, T_COMMA, T_DOT, T_COLON, T_SEMICOLON, T_PLUS},
         0},
        // A stray character is dropped and scanning goes on.
        {"*/", {T_SLASH}, 1},
        {"-5", {T_CONSTANT}, 1},
        {"@`#$%'?^_~\x01\x7F", {}, 12},
        // Words: letters, digits and underscores after a first letter.
        {"a_1", {T_IDENTIFIER}, 0},
        {"_a", {T_IDENTIFIER}, 1},
        {"1a", {T_CONSTANT, T_IDENTIFIER}, 0},
        // Comments.
        {"a/b", {T_IDENTIFIER, T_SLASH, T_IDENTIFIER}, 0},
        {"a/*b*c**/d", {T_IDENTIFIER, T_IDENTIFIER}, 0},
        {"a//b c\nd", {T_IDENTIFIER, T_IDENTIFIER}, 0},
        // A line comment without its line feed is no comment: two slashes.
        {"//b", {T_SLASH, T_SLASH, T_IDENTIFIER}, 0},
        // An unterminated literal: the quote is stray, the rest scans as
        // tokens, and a later quote may open a literal of its own.
        {"\"ab\nc\"d\"", {T_IDENTIFIER, T_IDENTIFIER, T_STRING}, 1},
        {"\"a\\nb\"", {T_IDENTIFIER, T_BACKSLASH, T_IDENTIFIER}, 2},
        {"\"a\\\"b\" \"c\\\\\"", {T_STRING, T_STRING}, 0},
    };
    for (const Case& c : cases) {
        const std::size_t strays_before = StrayCount();
        EXPECT_EQ(Tokens(c.source), c.tokens) << c.source;
        EXPECT_EQ(StrayCount() - strays_before, c.strays) << c.source;
    }
}

TEST_F(RuleScannerTest, WordsNumbersAndStringsCarryTheirValues) {
    Start("if If Statement 4294967301 2147483648 \"a\\\"b\\\\c\" \"\";");
    EXPECT_EQ(RuleLex(), T_IF);
    EXPECT_EQ(RuleLexValue().Kind(), CRuleSemValue::kKindCode);
    // Words are case-sensitive: a word the vocabulary lacks is an
    // identifier whose value is its text.
    EXPECT_EQ(RuleLex(), T_IDENTIFIER);
    EXPECT_EQ(Str(RuleLexValue().ToText()), "If");
    EXPECT_EQ(RuleLex(), T_NODE_TYPE_NAME);
    EXPECT_EQ(RuleLexValue().AsInt(), kNodeStatement);
    // Numbers wrap in 32 bits.
    EXPECT_EQ(RuleLex(), T_CONSTANT);
    EXPECT_EQ(RuleLexValue().Kind(), CRuleSemValue::kKindCode);
    EXPECT_EQ(RuleLexValue().AsInt(), 5);
    EXPECT_EQ(RuleLex(), T_CONSTANT);
    EXPECT_EQ(RuleLexValue().AsInt(), INT32_MIN);
    // A literal keeps its backslashes.
    EXPECT_EQ(RuleLex(), T_STRING);
    EXPECT_EQ(RuleLexValue().Kind(), CRuleSemValue::kKindText);
    EXPECT_EQ(Str(RuleLexValue().ToText()), "a\\\"b\\\\c");
    EXPECT_EQ(RuleLex(), T_STRING);
    EXPECT_EQ(Str(RuleLexValue().ToText()), "");
    // Punctuation leaves the value alone.
    EXPECT_EQ(RuleLex(), T_SEMICOLON);
    EXPECT_EQ(RuleLexValue().Kind(), CRuleSemValue::kKindText);
    EXPECT_EQ(RuleLex(), 0);
}

TEST_F(RuleScannerTest, EscapedHighBytesComeBackOnlyInsideLiterals) {
    Start(Str(PrepareRuleSource(Text("\"caf\xE9~\" \xE9"))));
    EXPECT_EQ(RuleLex(), T_STRING);
    EXPECT_EQ(Str(RuleLexValue().ToText()), "caf\xE9~");
    // Outside a literal the escape is a stray "~" and a number.
    EXPECT_EQ(RuleLex(), T_CONSTANT);
    EXPECT_EQ(RuleLexValue().AsInt(), 233);
    EXPECT_EQ(StrayCount(), 1u);
    EXPECT_EQ(RuleLex(), 0);
}

TEST_F(RuleScannerTest, LinesAreCountedInTextAndInBothKindsOfComment) {
    Start("a\nb // c\r\nd /* x\n\n* y */ e /* f\ng");
    const std::pair<std::int32_t, std::int32_t> expected[] = {
        {T_IDENTIFIER, 0}, {T_IDENTIFIER, 1}, {T_IDENTIFIER, 2}, {T_IDENTIFIER, 4}};
    for (const auto& [token, line] : expected) {
        EXPECT_EQ(RuleLex(), token);
        EXPECT_EQ(RuleLexLineNumber(), line);
    }
    // The comment left open swallows the rest of the input.
    EXPECT_EQ(RuleLex(), 0);
    EXPECT_EQ(RuleLexLineNumber(), 5);
    EXPECT_EQ(RuleLex(), 0);
    EXPECT_EQ(RuleLex(), 0);

    // A reset reads a new source from its start, in normal text, at line 0.
    Start("z");
    EXPECT_EQ(RuleLexLineNumber(), 0);
    EXPECT_EQ(RuleLex(), T_IDENTIFIER);
    EXPECT_EQ(Str(RuleLexValue().ToText()), "z");
    EXPECT_EQ(RuleLex(), 0);
}

TEST_F(RuleScannerTest, ATokenFitsTheBufferAsThePiecesOfInputFallForIt) {
    const std::string word127(127, 'w');
    for (std::uint32_t before = 0; before < 300; ++before) {
        const std::vector<std::int32_t> tokens = Tokens(std::string(before, '\n') + word127 + ";");
        ASSERT_EQ(tokens, (std::vector<std::int32_t>{T_IDENTIFIER, T_SEMICOLON})) << before;
        EXPECT_EQ(Str(RuleLexValue().ToText()), word127);
    }

    const std::string word128(128, 'w');
    EXPECT_EQ(Tokens(" " + word128 + ";"), (std::vector<std::int32_t>{T_IDENTIFIER, T_SEMICOLON}));
    EXPECT_EQ(Str(RuleLexValue().ToText()), word128);
    EXPECT_EQ(Str(RuleCompileState().errorMessage), "earlier message");

    // At the start of a piece the token has filled it when more is needed.
    EXPECT_EQ(Tokens(word128 + ";"), (std::vector<std::int32_t>{T_SCAN_ERROR}));
    EXPECT_EQ(Str(RuleCompileState().errorMessage), "pclex input buffer overflowed\n" + word128);

    // Any 255 characters overflow, whatever they are.
    for (const std::string& token :
         {std::string(255, 'w'), std::string(255, ' '), "//" + std::string(253, 'c') + "\n"}) {
        const std::vector<std::int32_t> tokens = Tokens("a " + token);
        ASSERT_FALSE(tokens.empty());
        EXPECT_EQ(tokens.back(), T_SCAN_ERROR);
        EXPECT_EQ(Str(RuleCompileState().errorMessage).rfind("pclex input buffer overflowed\n", 0),
                  0u);
    }
}

TEST_F(RuleScannerTest, InternalFailuresReplaceTheMessageAndReturnTheScanError) {
    // The source ends while a token of 127 characters is held: asking again
    // after the buffer was moved meets the end a second time.
    const std::string word127(127, 'w');
    EXPECT_EQ(Tokens(" " + word127), (std::vector<std::int32_t>{T_IDENTIFIER, T_SCAN_ERROR}));
    EXPECT_EQ(Str(RuleCompileState().errorMessage),
              "pclex scanner saw EOF twice - shouldn't happen\n");

    // A byte that was not escaped matches no rule.
    RuleCompileState().errorMessage = "earlier message";
    EXPECT_EQ(Tokens("ab \xE9"), (std::vector<std::int32_t>{T_IDENTIFIER, T_SCAN_ERROR}));
    EXPECT_EQ(Str(RuleCompileState().errorMessage), "fatal pclex scanner internal error\n\xE9");
    EXPECT_EQ(StrayCount(), 0u);
}

} // namespace
