// The compile driver and the parser: images, syntax errors with their lines
// and diagnostic texts, the operators' grouping, procedures and the parser's
// limits.

#include "rulelang/compiler/compile_ruleset.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rulelang/compiler/rule_compile_state.h"
#include "rulelang/compiler/rule_parser.h"
#include "rulelang/compiler/rule_scanner.h"
#include "rulelang/compiler/rule_source.h"
#include "rulelang/compiler/tests/compiler_test_support.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/program/rule_vocabulary.h"

namespace {

// The alternatives of the first rule's condition in the program of
// `image`, by the parts of speech that its IsAttr tests ask for: "Noun
// Verb | Noun Adjective"; a negated test as "!Noun".
std::string Alternatives(const CBlockDyn& image) {
    CRuleProgram program;
    if (!program.Load(image)) {
        return "(no program)";
    }
    const unsigned char* code = program.GetCode();
    std::string shape;
    std::string separator;
    for (std::uint32_t pc = 0, next = 0; pc < program.GetCodeLength(); pc = next) {
        if (!program.NextInstruction(pc, next)) {
            return "(broken)";
        }
        switch (code[pc]) {
        case kOpIsAttr:
        case kOpNotIsAttr: {
            // The part of speech is the instruction's last operand.
            const int partOfSpeech = code[next - 2] | code[next - 1] << 8;
            const char* names[] = {"?", "Noun", "?", "Verb", "Adjective"};
            shape += separator + (code[pc] == kOpNotIsAttr ? "!" : "") +
                     (partOfSpeech <= 4 ? names[partOfSpeech] : "?");
            separator = " ";
            break;
        }
        case kOpPushRuleAllowed:
            separator = " | ";
            break;
        case kOpSetNodeRack:
            return shape;
        default:
            break;
        }
    }
    return shape;
}

class CompileRulesetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { OpenFixtureCatalogue(); }
};

TEST_F(CompileRulesetTest, EmptyRulesetsAndTheKeyedImage) {
    const Compiled depth = Compile("");
    ASSERT_TRUE(depth.Succeeded()) << depth.message;
    EXPECT_EQ(depth.message, "");
    EXPECT_EQ(depth.line, 0);
    EXPECT_EQ(Hex(depth.Bytes()),
              "0C 58 58 58 59 59 59 5A 5A 5A 00 00 00 04 00 00 00 00 00 01 00 C1");

    for (const char* source : {"", "not even ( a rule"}) {
        const Compiled keyed = Compile(source, kRulesetKeyed);
        EXPECT_EQ(Hex(keyed.Bytes()), "11 71 71 71 00 00 00 04 00 00 00 00 00 01 00 C1");
        EXPECT_EQ(keyed.message, "");
    }

    // Every kind compiles under its header word; kinds without one under
    // "Procedure", whose program has no name.
    const struct {
        std::uint16_t kind;
        const char* listing;
        std::uint8_t programKind;
        const char* name;
    } kinds[] = {
        {kRulesetProcedure, "0 Return\n", kRulesetProcedure, ""},
        {kRulesetRightReduce, "0 Return\n", kRulesetRightReduce, "XXXYYYZZZ"},
        {kRulesetTopTraverse, "0 Return\n", kRulesetTopTraverse, "XXXYYYZZZ"},
        {kRulesetVerbFrame,
         "0 1.GroupNode(Statement)\n6 JumpIfTrue\n9 Return\n10 InitFrame\n11 Return\n",
         kRulesetVerbFrame, "XXXYYYZZZ"},
        {kRulesetReduceSet, "0 Return\n", kRulesetReduceSet, ""},
        {11, "0 Return\n", kRulesetProcedure, ""},
    };
    for (const auto& row : kinds) {
        const Compiled compiled = Compile("", row.kind);
        ASSERT_TRUE(compiled.Succeeded()) << row.kind << ": " << compiled.message;
        EXPECT_EQ(Listing(compiled.image), row.listing) << row.kind;
        CRuleProgram program;
        ASSERT_TRUE(program.Load(compiled.image));
        EXPECT_EQ(program.Kind(), row.programKind) << row.kind;
        EXPECT_EQ(Str(program.GetName()), row.name) << row.kind;
    }
}

TEST_F(CompileRulesetTest, SyntaxErrorsNameTheParsersStateAndTheSourceLine) {
    const struct {
        const char* source;
        const char* message;
        std::int32_t line;
    } cases[] = {
        // The rule's pattern is missing (state 32).
        {"==> <1>;", "syntax error: [393]", 0},
        {"\n==> <1>;", "syntax error: [393]", 1},
        // The production is empty (state 50).
        {"<IsAttr Noun> ==> ;", "syntax error: [400]", 0},
        {"// first line\n<IsAttr Noun> ==> ;", "syntax error: [400]", 1},
        // "RefAttr" is a word that no rule takes: a test was expected.
        {"<RefAttr> ==> <1>;", "syntax error: [403]", 0},
        // "Category ==" never completes.
        {"<IsAttr Category == 3> ==> <1>;", "syntax error: [459]", 0},
        // An unclosed comment swallows the end of the ruleset and its line
        // feeds.
        {"/* open", "syntax error: [393]", 2},
    };
    for (const auto& row : cases) {
        const Compiled compiled = Compile(row.source);
        EXPECT_FALSE(compiled.Succeeded()) << row.source;
        EXPECT_EQ(compiled.message, row.message) << row.source;
        EXPECT_EQ(compiled.line, row.line) << row.source;
    }
}

TEST_F(CompileRulesetTest, AndBindsLooserThanOrAndNotTakesOneTest) {
    const struct {
        const char* test;
        const char* alternatives;
    } cases[] = {
        // a && (b || c).
        {"IsAttr Noun && IsAttr Verb || IsAttr Adjective", "Noun Verb | Noun Adjective"},
        // (a || b) && c.
        {"IsAttr Noun || IsAttr Verb && IsAttr Adjective", "Noun Adjective | Verb Adjective"},
        // Both group to the left.
        {"IsAttr Noun || IsAttr Verb || IsAttr Adjective", "Noun | Verb | Adjective"},
        {"IsAttr Noun && IsAttr Verb && IsAttr Adjective", "Noun Verb Adjective"},
        {"(IsAttr Noun && IsAttr Verb) || IsAttr Adjective", "Noun Verb | Adjective"},
        // "!" negates the one test after it.
        {"!IsAttr Noun || IsAttr Verb", "!Noun | Verb"},
        {"!(IsAttr Noun || IsAttr Verb)", "!Noun !Verb"},
    };
    for (const auto& row : cases) {
        const Compiled compiled = Compile(std::string("<") + row.test + "> ==> <1>;");
        ASSERT_TRUE(compiled.Succeeded()) << row.test << ": " << compiled.message;
        EXPECT_EQ(Alternatives(compiled.image), row.alternatives) << row.test;
    }
}

TEST_F(CompileRulesetTest, CallProceduresAndTheLastOfSeveralProcedures) {
    const Compiled calls = Compile("Sub(); CallKeyedRules(6);", kRulesetProcedure);
    ASSERT_TRUE(calls.Succeeded()) << calls.message;
    EXPECT_EQ(Listing(calls.image), "0 Call(Sub)\n3 CallKeyedRules\n6 Return\n");

    // The source closes the wrapped procedure and opens one of its own: the
    // program of the last procedure is the result.
    const Compiled two = Compile("}\nTopTraverse Second() {\n<IsAttr Noun> ==> <1>;");
    ASSERT_TRUE(two.Succeeded()) << two.message;
    CRuleProgram program;
    ASSERT_TRUE(program.Load(two.image));
    EXPECT_EQ(Str(program.GetName()), "Second");
    EXPECT_EQ(program.Kind(), kRulesetTopTraverse);

    // "LeftTraverse" leaves the kind of a new ruleset, 0.
    const Compiled left = Compile("}\nLeftTraverse Left() {");
    ASSERT_TRUE(left.Succeeded()) << left.message;
    ASSERT_TRUE(program.Load(left.image));
    EXPECT_EQ(program.Kind(), 0);
}

TEST_F(CompileRulesetTest, TheParsersLimitsAndTheScannersFailures) {
    // Each "(" holds a state: the 201st cannot be pushed.
    const Compiled deep =
        Compile("<" + std::string(200, '(') + "IsAttr Noun" + std::string(200, ')') + "> ==> <1>;");
    EXPECT_EQ(deep.message.rfind("pcyacc internal stack overflow: [", 0), 0u) << deep.message;
    EXPECT_FALSE(deep.Succeeded());

    // A word too long for the scanner: its message stays, the syntax error
    // that follows only sets the line.
    const Compiled longWord = Compile("\n" + std::string(300, 'w'));
    EXPECT_EQ(longWord.message.rfind("pclex input buffer overflowed\n", 0), 0u) << longWord.message;
    EXPECT_EQ(longWord.line, 1);

    // A high byte reaches a string literal unchanged, and stands outside
    // one as a stray "~" and a number.
    EXPECT_TRUE(Compile("<Target.Word == \"caf\xE9\"> ==> <1>;").Succeeded());
    EXPECT_EQ(Compile("<IsAttr Noun> \xE9 ==> <1>;").message, "syntax error: [396]");
}

TEST_F(CompileRulesetTest, CodePastItsLimitNamesTheSourceRuleTheLimitAndTheWayOut) {
    // Eight two-way nodes make a rule that fits on its own.
    ASSERT_TRUE(Compile(TwoWayRule(8)).Succeeded());

    const struct {
        const char* what;
        std::string source;
        const char* rule;
        std::int32_t line;
    } cases[] = {
        {"one rule of nine nodes", "// nine\n" + TwoWayRule(9), "at rule 1 ", 1},
        {"two rules that fit alone", TwoWayRule(8) + "\n" + TwoWayRule(8), "at rule 2 ", 2},
        // The first rule's optional nodes make four rules of it: the
        // message still counts the rules of the source.
        {"a rule after optional nodes", TwoWayRule(3, 2) + TwoWayRule(9), "at rule 2 ", 1},
    };
    for (const auto& row : cases) {
        const Compiled compiled = Compile(row.source);
        EXPECT_FALSE(compiled.Succeeded()) << row.what;
        EXPECT_EQ(compiled.message,
                  std::string("Error building compiled image: ") + row.rule +
                      "the ruleset's compiled code passes 32000 bytes, the most a compiled "
                      "ruleset holds; move some of its rules into a ruleset of their own, or give "
                      "its rules fewer alternatives (every \"||\" and every optional node "
                      "multiplies the code of its rule)")
            << row.what;
        EXPECT_EQ(compiled.line, row.line) << row.what;
    }
}

TEST_F(CompileRulesetTest, TheParserStartsFromACleanErrorStateAndMakesItsOwnContext) {
    RegisterRuleSymbols();
    CRuleCompileState& compile = RuleCompileState();
    compile.errorMessage = "old message";
    compile.errorFlag = 1;
    compile.context.reset();
    SetRuleSource("DepthTraverse R() { <IsAttr Noun> ==> <1>; }");
    RuleLexReset();
    EXPECT_EQ(RuleParse(), 0);
    EXPECT_EQ(Str(compile.errorMessage), "");
    EXPECT_EQ(compile.errorFlag, 0);
    ASSERT_NE(compile.resultProgram, nullptr);
    EXPECT_EQ(Str(compile.resultProgram->GetName()), "R");
    EXPECT_NE(compile.context, nullptr) << "a fresh context for a next procedure";
    compile.context.reset();
    compile.resultProgram.reset();
}

} // namespace
