// Rules passed over by their first tests: a program in the compiler's
// layout gives the same tree and the same reports whether the interpreter
// screens its rules (a translation) or runs every instruction (a debugging
// run, which never screens), for the traversals that go left to right; rules
// that must not be passed over are not.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/attr_operand.h"
#include "rules/tests/rule_test_support.h"

namespace {

using Instruction = RuleAssembler::Instruction;
using Path = RuleAssembler::Path;

Instruction IsA(std::int32_t partOfSpeech, std::uint8_t step = 1) {
    return {"IsAttr", {Path{{step}}, 0, kAttrOperandPartOfSpeech, 0, partOfSpeech}};
}
Instruction Mark(char mark) {
    return {"AddPunctuation", {static_cast<std::int32_t>(mark)}};
}

class RuleScreenTest : public RuleRunTest {
protected:
    void SetUp() override {
        FakeWordAnalyzer& words = build_.Words();
        words.AddWord("big", {{"grande", kPosAdjective}});
        words.AddWord("dog", {{"perro", kPosNoun}});
        words.AddWord("barks", {{"ladrar", kPosVerb}});
    }

    // big dog barks NounPhrase(dog) big, the phrase's word its primary
    // referent.
    CNodeRef Sentence() {
        const CNodeRef phrase = build_.NounPhrase("dog");
        phrase.SetPrimaryRef(phrase.GetFirstChild());
        return build_.Root({build_.Word("big"), build_.Word("dog"), build_.Word("barks"), phrase,
                            build_.Word("big")});
    }

    struct Outcome {
        std::string shape;
        std::size_t reports;
    };

    // Runs ruleset "r" over a fresh sentence in `runMode`.
    Outcome Run(std::uint8_t runMode) {
        ReportedMessages::Texts().clear();
        const CNodeRef root = Sentence();
        CRuleSessionRef session = Started("r", root, false, runMode);
        EXPECT_EQ(session.GetSession()->Run(CRuleSession::kStepRun), CRuleSession::kEnded);
        EXPECT_EQ(session.GetSession()->GetStatus(), 0);
        return {Shape(root), ReportedMessages::Texts().size()};
    }

    // Runs `code` as ruleset "r" of both traversal kinds, screened and
    // instruction by instruction, and expects the same tree and the same
    // reports of both; the top-down traversal gives `topShape` and, when
    // given, `topReports` reports.
    void ExpectScreenedAsDebugged(const RuleAssembler& code, const char* topShape,
                                  std::optional<std::size_t> topReports = std::nullopt) {
        for (const std::uint8_t kind : {kRulesetTopTraverse, kRulesetDepthTraverse}) {
            Put("r", code, kind);
            rules_.RaiseChangeCount();
            const Outcome screened = Run(CRuleSession::kRunTranslate);
            const Outcome debugged = Run(CRuleSession::kRunDebug);
            EXPECT_EQ(screened.shape, debugged.shape) << "kind " << int{kind};
            EXPECT_EQ(screened.reports, debugged.reports) << "kind " << int{kind};
            if (kind == kRulesetTopTraverse) {
                EXPECT_EQ(screened.shape, topShape);
                if (topReports) {
                    EXPECT_EQ(screened.reports, *topReports);
                }
            }
        }
    }
};

TEST_F(RuleScreenTest, ScreenedRulesDoWhatEveryInstructionDoes) {
    RuleAssembler code;
    const std::int32_t one = code.Value(CAttrValue(1));
    // An optional first node: "[IsAttr Adjective] <IsAttr Noun>".
    code.Rule(0, {{IsA(kPosAdjective), IsA(kPosNoun, 2)}, {IsA(kPosNoun)}}, {Mark(',')});
    // A negated first test.
    code.Rule(
        1, {{{"NotIsAttr", {Path{{1}}, 0, kAttrOperandPartOfSpeech, 0, kPosNoun}}, IsA(kPosVerb)}},
        {Mark(';')});
    // Optional nodes only: an alternative without tests matches every
    // node, punctuation included; it reports once a node.
    code.Rule(2, {{IsA(kPosVerb)}, {}}, {{"PushConstant", {one}}, {"SetGlobal", {0}}});
    // A rule that no word matches, and a group that it does.
    code.Rule(3, {{{"GroupNode", {Path{{1}}, 0, kNodeNounPhrase}}}}, {Mark('!')});
    // First tests that earlier rules asked already at the node; a second
    // node's test, asked again by the third alternative.
    code.Rule(4, {{IsA(kPosVerb), IsA(kPosNoun, 2)}, {IsA(kPosNoun)}, {IsA(kPosVerb)}},
              {Mark('?')});
    // A first test of a global, which is never asked ahead.
    code.Rule(5, {{{"GlobalEqual", {0, one}}}, {IsA(kPosAdjective)}}, {Mark(':')});
    code.Emit("Return");
    CRuleProgram program;
    ASSERT_TRUE(program.Load(code.Image(kRulesetTopTraverse, "r")));
    ASSERT_FALSE(program.Index().IsEmpty()) << "the program is laid out for screening";

    // The ruleset reports once at each of the 13 nodes it visits.
    ExpectScreenedAsDebugged(code, "Root(big : , dog ? , barks ? ; NounPhrase(dog) ! big :)", 13u);
}

TEST_F(RuleScreenTest, RunsOfRulesWithTheSameFirstTestsArePassedOverTogether) {
    RuleAssembler code;
    // Two runs of "IsAttr Noun" with a rule of another first test between
    // them; the run of "IsAttr Adjective" ends with the last rule. At "dog"
    // the second rule of the first run holds, and the rules after it go on
    // at the same node; at "barks" the whole run fails and the verb's rule
    // after it holds.
    code.Rule(0, {{IsA(kPosNoun), IsA(kPosAdjective, 2)}}, {Mark(',')});
    code.Rule(1, {{IsA(kPosNoun), IsA(kPosVerb, 2)}}, {Mark(';')});
    code.Rule(2, {{IsA(kPosVerb)}}, {Mark(':')});
    code.Rule(3, {{IsA(kPosNoun)}}, {Mark('!')});
    code.Rule(4, {{IsA(kPosAdjective), IsA(kPosVerb, 2)}}, {Mark('?')});
    code.Rule(5, {{IsA(kPosAdjective)}}, {Mark('.')});
    code.Emit("Return");

    ExpectScreenedAsDebugged(code, "Root(big . dog ! ; barks : NounPhrase(dog) big .)");
}

TEST_F(RuleScreenTest, AlternativesThatShareTheirFirstTestsMatchAsEachByItself) {
    RuleAssembler code;
    // "<IsAttr Adjective> <IsAttr Noun> <IsAttr Noun>", then the same with
    // a verb third, then an adjective before a verb, then a verb alone: at
    // "big" the first alternative fails its third test and the second
    // holds; at "dog" the first test fails for the three alternatives that
    // start with it; at the last "big", with no node after it, the second
    // test fails for the first two alternatives.
    code.Rule(0,
              {{IsA(kPosAdjective), IsA(kPosNoun, 2), IsA(kPosNoun, 3)},
               {IsA(kPosAdjective), IsA(kPosNoun, 2), IsA(kPosVerb, 3)},
               {IsA(kPosAdjective), IsA(kPosVerb, 2)},
               {IsA(kPosVerb)}},
              {Mark(',')});
    // The same first tests asked again by a rule after it, answered since
    // where the first rule failed (at "big" the mark now follows it).
    code.Rule(1, {{IsA(kPosAdjective), IsA(kPosNoun, 2), IsA(kPosVerb, 3)}}, {Mark(';')});
    code.Emit("Return");
    CRuleProgram program;
    ASSERT_TRUE(program.Load(code.Image(kRulesetTopTraverse, "r")));
    ASSERT_NE(program.Index().FailureJumps().GetCount(), 0u);

    ExpectScreenedAsDebugged(code, "Root(big , dog barks , NounPhrase(dog) big)");
}

TEST_F(RuleScreenTest, AWordsAttributeTestsAnswerFromItsEntriesAsTheNodeDoes) {
    RuleAssembler code;
    const std::int32_t target = code.AccessPath(CAccessPath::OnSide(1));
    const auto root = [&](const char* word) { return code.Value(CAttrValue(CDynString(word))); };
    const auto test = [&](const char* opcode, std::int32_t access, std::int32_t kind,
                          std::int32_t value, std::int32_t partOfSpeech) -> Instruction {
        return {opcode, {Path{{1}}, access, kind, value, partOfSpeech}};
    };
    const std::int32_t none = code.Value(CAttrValue(0));
    // A source root of its part of speech, and of another.
    code.Rule(0, {{test("HasAttr", 0, kAttrOperandRoot, root("dog"), kPosNoun)}}, {Mark(',')});
    code.Rule(1, {{test("HasAttr", 0, kAttrOperandRoot, root("big"), kPosVerb)}}, {Mark('#')});
    // Target-side tests, negated and not, on the words and the group.
    code.Rule(2,
              {{test("NotHasAttr", target, kAttrOperandRoot, root("perro"), 0),
                test("IsAttr", target, kAttrOperandPartOfSpeech, none, kPosVerb)}},
              {Mark(';')});
    code.Rule(3, {{test("IsAttr", target, kAttrOperandPartOfSpeech, none, kPosAdjective)}},
              {Mark('!')});
    code.Rule(4,
              {{test("NotIsAttr", 0, kAttrOperandPartOfSpeech, none, kPosNoun),
                test("HasAttr", 0, kAttrOperandRoot, root("big"), 0)}},
              {Mark('?')});
    // Through the group's primary referent, which a word ignores (the
    // marks that the rules add hold nothing in any mode).
    const std::int32_t primary = code.AccessPath(CAccessPath::PrimaryOnSide(0));
    code.Rule(5, {{test("IsAttr", primary, kAttrOperandPartOfSpeech, none, kPosNoun)}},
              {Mark('*')});
    code.Emit("Return");

    ExpectScreenedAsDebugged(code, "Root(big ? ! dog * , barks ; NounPhrase(dog) * big ? !)");
}

} // namespace
