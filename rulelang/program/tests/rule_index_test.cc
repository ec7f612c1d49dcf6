// The rule index of a loaded traversal program: its rules, the first test
// of each alternative, which alternatives screening asks, the numbers of
// the tests inside alternatives; and the layouts it refuses.

#include "rulelang/program/rule_index.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/attr_operand.h"
#include "rulelang/program/tests/rule_assembler.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

using Instruction = RuleAssembler::Instruction;
using Path = RuleAssembler::Path;
using Label = RuleAssembler::Label;

constexpr std::int32_t kNoun = 1;
constexpr std::int32_t kVerb = 3;
constexpr std::int32_t kAdjective = 4;

// IsAttr of the part of speech at the node of `step` (1 the current node).
Instruction IsA(std::int32_t partOfSpeech, std::uint8_t step = 1) {
    return {"IsAttr", {Path{{step}}, 0, kAttrOperandPartOfSpeech, 0, partOfSpeech}};
}
Instruction IsNot(std::int32_t partOfSpeech) {
    return {"NotIsAttr", {Path{{1}}, 0, kAttrOperandPartOfSpeech, 0, partOfSpeech}};
}
Instruction NodeType(std::int32_t type, std::uint8_t step = 1) {
    return {"GroupNode", {Path{{step}}, 0, type}};
}
const Instruction kProduction = {"SetNodeRack", {Path{{1}}, 0}};

CRuleIndex Indexed(const RuleAssembler& code, std::uint8_t kind = kRulesetTopTraverse,
                   std::uint16_t loopStart = 0) {
    CRuleProgram program;
    EXPECT_TRUE(program.Load(code.Image(kind, "r", loopStart)));
    return program.Index();
}

// Alternatives of rule `n` of `index`: for each, its first test's number
// ("-" for none).
std::vector<std::string> FirstTests(const CRuleIndex& index, std::int32_t n) {
    std::vector<std::string> tests;
    const CRuleIndex::Rule* rule = index.RuleAt(n);
    for (std::uint32_t i = 0; rule != nullptr && i < rule->alternative_count; ++i) {
        const std::uint16_t test = index.AlternativeAt(rule->first_alternative + i).test;
        tests.push_back(test == CRuleIndex::kNoTest ? "-" : std::to_string(test));
    }
    return tests;
}

// The alternatives of rule `n` that screening asks, by their place in the
// rule.
std::vector<std::uint32_t> Screens(const CRuleIndex& index, std::int32_t n) {
    std::vector<std::uint32_t> screens;
    const CRuleIndex::Rule* rule = index.RuleAt(n);
    for (std::uint32_t i = 0; i < rule->screen_count; ++i) {
        screens.push_back(index.ScreenAt(rule->first_screen + i).number - rule->first_alternative);
    }
    return screens;
}

TEST(RuleIndexTest, NumbersFirstTestsAndAsksEachOfARuleOnce) {
    RuleAssembler code;
    const std::int32_t hidden = code.Value(CAttrValue(1));
    // An optional first node: the alternatives with and without it.
    code.Rule(0, {{IsA(kAdjective), IsA(kNoun, 2)}, {IsA(kNoun)}}, {kProduction});
    // Alternatives that start alike; an attribute's value among the tests.
    code.Rule(1,
              {{IsA(kNoun), NodeType(kNodeNounPhrase, 2)},
               {IsA(kVerb)},
               {IsA(kNoun),
                {"PushSynthAttr", {Path{{1}}, 0, 7}},
                {"PushConstant", {hidden}},
                {"CompareEqual", {}},
                IsA(kVerb, 2)}},
              {kProduction});
    // A pattern of optional nodes only: an alternative without tests; and
    // one starting with a global's test, which is not asked ahead.
    code.Rule(2, {{IsA(kVerb)}, {}, {{"GlobalEqual", {0, hidden}}}}, {kProduction});
    // A negated first test.
    code.Rule(3, {{IsNot(kNoun), IsA(kVerb)}}, {kProduction});
    code.Emit("Return");
    const CRuleIndex index = Indexed(code);

    ASSERT_EQ(index.RuleCount(), 4u);
    EXPECT_EQ(FirstTests(index, 0), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(FirstTests(index, 1), (std::vector<std::string>{"1", "2", "1"}));
    EXPECT_EQ(FirstTests(index, 2), (std::vector<std::string>{"2", "-", "-"}));
    EXPECT_EQ(FirstTests(index, 3), (std::vector<std::string>{"3"}));
    EXPECT_EQ(Screens(index, 1), (std::vector<std::uint32_t>{0, 1}))
        << "the third starts as the first";
    EXPECT_EQ(Screens(index, 2), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(index.RuleAt(0)->test_mask, 0b11u);
    EXPECT_EQ(index.RuleAt(1)->test_mask, 0b110u);
    EXPECT_EQ(index.RuleAt(2)->test_mask, 0u) << "an alternative without a test to ask";
    EXPECT_EQ(index.RuleAt(3)->test_mask, 0b1000u);
    EXPECT_EQ(index.RuleAt(4), nullptr);
    EXPECT_EQ(index.RuleAt(-1), nullptr);

    // The tests after the first ones: "2.IsAttr Noun", "2.NodeType
    // NounPhrase", the attribute compared with a constant (three
    // instructions), "2.IsAttr Verb" (twice) and the same "1.IsAttr Verb" as
    // rule 1 starts with.
    EXPECT_EQ(index.TestCount(), 8u);
    const CRuleIndex::Alternative& synth =
        index.AlternativeAt(index.RuleAt(1)->first_alternative + 2);
    EXPECT_EQ(index.TestAt(synth.after_test), 6u);
    EXPECT_EQ(index.TestLength(6), 7u + 3u + 1u) << "PushSynthAttr, PushConstant, CompareEqual";
    EXPECT_EQ(index.AttrOperandsOf(6), nullptr);
    const CRuleIndex::Rule& first = *index.RuleAt(0);
    const CRuleIndex::Alternative& noun = index.AlternativeAt(first.first_alternative + 1);
    const CRuleIndex::AttrOperands* nounOperands = index.AttrOperandsOf(1);
    ASSERT_NE(nounOperands, nullptr);
    EXPECT_EQ(nounOperands->operand.GetPartOfSpeech(), kNoun);
    EXPECT_EQ(nounOperands->length, 11u);
    EXPECT_EQ(nounOperands->path_length, 1u);
    EXPECT_TRUE(nounOperands->at_current) << "the path [1]";
    const CRuleIndex::AttrOperands* secondNoun = index.AttrOperandsOf(4);
    ASSERT_NE(secondNoun, nullptr);
    EXPECT_FALSE(secondNoun->at_current) << "the path [2]";
    EXPECT_EQ(secondNoun->access, nounOperands->access) << "both read access path 0";
    EXPECT_EQ(index.TestAt(noun.start), 1u);
    EXPECT_EQ(index.TestLength(1), 11u);
    EXPECT_EQ(noun.after_test, noun.start + 11u + 3u);
    EXPECT_EQ(index.TestAt(noun.start + 1), CRuleIndex::kNoTest) << "not an instruction's start";
    const CRuleIndex::Alternative& adjective = index.AlternativeAt(first.first_alternative);
    EXPECT_EQ(index.TestAt(adjective.after_test), 4u) << "2.IsAttr Noun";
    EXPECT_EQ(index.TestAt(index.AlternativeAt(index.RuleAt(3)->first_alternative).after_test), 2u)
        << "1.IsAttr Verb, numbered as rule 1 starts with it";
}

TEST(RuleIndexTest, RulesInARowWithTheSameFirstTestsMakeARun) {
    RuleAssembler code;
    const std::vector<std::vector<std::vector<Instruction>>> patterns = {
        {{IsA(kNoun), IsA(kAdjective, 2)}},
        {{IsA(kNoun), IsA(kVerb, 2)}},
        {{IsA(kVerb)}, {IsA(kNoun)}},
        {{IsA(kNoun)}, {IsA(kVerb)}},
        {{IsA(kNoun)}},
        {{IsA(kAdjective)}, {}},
        {{IsA(kAdjective)}, {}},
        {{IsA(kAdjective), IsA(kNoun, 2)}},
        {{IsA(kAdjective)}},
    };
    for (std::size_t n = 0; n < patterns.size(); ++n) {
        code.Rule(static_cast<std::int32_t>(n), patterns[n], {kProduction});
    }
    code.Emit("Return");
    const CRuleIndex index = Indexed(code);
    ASSERT_EQ(index.RuleCount(), patterns.size());

    // Rules 2 and 3 start with the same tests in another order; rules 5
    // and 6 have a mask of 0 (an alternative without tests), each a run of
    // its own; the run of rules 7 and 8 ends with the last rule.
    const std::vector<std::uint16_t> expected = {1, 1, 3, 3, 4, 5, 6, 8, 8};
    std::vector<std::uint16_t> runs;
    for (std::uint32_t n = 0; n < index.RuleCount(); ++n) {
        runs.push_back(index.RuleAt(static_cast<std::int32_t>(n))->run_last);
    }
    EXPECT_EQ(runs, expected);
}

TEST(RuleIndexTest, AnAttributesValueComparedFirstStartsItsAlternative) {
    RuleAssembler code;
    const std::int32_t hidden = code.Value(CAttrValue(1));
    const std::vector<Instruction> compared = {
        {"PushSynthAttr", {Path{{1}}, 0, 7}}, {"PushConstant", {hidden}}, {"CompareNotEqual", {}}};
    code.Rule(0, {compared, {IsA(kNoun)}}, {kProduction});
    code.Rule(1, {{compared[0], compared[1], compared[2], IsA(kVerb, 2)}}, {kProduction});
    code.Emit("Return");
    const CRuleIndex index = Indexed(code);

    // The comparison is one test of three instructions, asked ahead as a
    // first test and the same test in both rules.
    EXPECT_EQ(FirstTests(index, 0), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(FirstTests(index, 1), (std::vector<std::string>{"0"}));
    EXPECT_EQ(index.RuleAt(1)->test_mask, 0b1u);
    const CRuleIndex::Alternative& first = index.AlternativeAt(index.RuleAt(1)->first_alternative);
    EXPECT_EQ(first.after_test, first.start + index.TestLength(0) + 3u) << "past its JumpIfFalse";
}

// The failure jumps of rule 0 of `program` that go further than the next
// alternative, each as "a.j -> b.k": test j of alternative a jumps to test k
// of alternative b (b.-, that alternative's end of tests), or to "end".
std::vector<std::string> FailureJumps(const CRuleProgram& program) {
    const CRuleIndex& index = program.Index();
    const CRuleIndex::Rule& rule = *index.RuleAt(0);
    // Each place a jump may name, by its offset.
    std::map<std::uint32_t, std::string> places = {{rule.end, "end"}};
    std::map<std::uint32_t, std::string> jumps;
    for (std::uint32_t a = 0; a < rule.alternative_count; ++a) {
        std::uint32_t pc = index.AlternativeAt(rule.first_alternative + a).start;
        std::uint32_t test = 0;
        places[pc] = std::to_string(a) + ".0";
        while (program.GetCode()[pc] != kOpPushRuleAllowed) {
            std::uint32_t next = 0;
            EXPECT_TRUE(program.NextInstruction(pc, next));
            if (program.GetCode()[pc] == kOpJumpIfFalse) {
                jumps[pc] = std::to_string(a) + "." + std::to_string(test++);
                places.emplace(next, std::to_string(a) + "." + std::to_string(test));
            }
            pc = next;
        }
        places[pc] = std::to_string(a) + ".-";
    }
    std::vector<std::string> found;
    for (std::uint32_t i = 0; i < index.FailureJumps().GetCount(); ++i) {
        const CRuleIndex::FailureJump& jump = index.FailureJumps().GetAt(i);
        found.push_back(jumps[jump.at] + " -> " + places[jump.target]);
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(RuleIndexTest, AFailedTestSkipsTheAlternativesThatWouldAskItAgain) {
    RuleAssembler code;
    const Instruction a = IsA(kNoun);
    const Instruction b = IsA(kVerb, 2);
    code.Rule(0,
              {{a, b, IsA(kNoun, 3)},
               {a, b, IsA(kAdjective, 3)},
               {a, IsA(kAdjective, 2)},
               {a, b},
               {IsA(kVerb)}},
              {kProduction});
    code.Emit("Return");
    CRuleProgram program;
    ASSERT_TRUE(program.Load(code.Image(kRulesetTopTraverse, "r")));

    // A failed "a" fails every alternative but the last; a failed "b" goes
    // on with the third, a failed third test of the first alternative with
    // the second, each asking the last test that the two share again, so
    // that the working node is the one that test leaves; the last
    // alternative's failure ends the rule at once. Where the code's own
    // target is right (the next alternative's start: the later tests of the
    // second alternative, the third's and the fourth's) no jump is noted.
    EXPECT_EQ(FailureJumps(program), (std::vector<std::string>{
                                         "0.0 -> 4.0",
                                         "0.1 -> 2.0",
                                         "0.2 -> 1.1",
                                         "1.0 -> 4.0",
                                         "2.0 -> 4.0",
                                         "4.0 -> end",
                                     }));

    // The program that runs takes the new targets; its rules still index
    // as before.
    program.SkipRepeatedTests();
    const CDynArray<CRuleIndex::FailureJump>& jumps = program.Index().FailureJumps();
    for (std::uint32_t i = 0; i < jumps.GetCount(); ++i) {
        const CRuleIndex::FailureJump& jump = jumps.GetAt(i);
        EXPECT_EQ(program.GetCode()[jump.at + 1] | program.GetCode()[jump.at + 2] << 8,
                  jump.target);
    }
    EXPECT_EQ(program.Index().RuleCount(), 1u);
}

TEST(RuleIndexTest, AHeapThatRefusesRoomLeavesTheIndexEmptyUntilItGivesRoom) {
    RuleAssembler code;
    code.Rule(0, {{IsA(kNoun), IsA(kVerb, 2)}, {IsA(kNoun), IsA(kAdjective, 2)}}, {kProduction});
    code.Emit("Return");
    CRuleProgram program;
    ASSERT_TRUE(program.Load(code.Image(kRulesetTopTraverse, "r")));
    ASSERT_GT(program.Index().FailureJumps().GetCount(), 0u);

    // An index without room has no rules and no failure jumps to write
    // into the code, which then runs as it is; built again with room, it
    // is whole.
    CRuleIndex index;
    FailNextHeapAllocations(1);
    index.Build(program);
    FailNextHeapAllocations(0);
    EXPECT_TRUE(index.IsEmpty());
    EXPECT_EQ(index.FailureJumps().GetCount(), 0u);
    index.Build(program);
    EXPECT_EQ(index.RuleCount(), 1u);
    EXPECT_EQ(index.FailureJumps().GetCount(), program.Index().FailureJumps().GetCount());
}

// Rule 0 with one alternative and no tests, in the compiler's layout but
// for the rule number that PushRuleAllowed carries and the RuleSucceed that
// ends the production, and the Return.
void RuleWithoutTests(RuleAssembler& code, std::int32_t allowed, bool succeeds) {
    code.Emit("BeginRule", {0});
    code.Emit("PushRuleAllowed", {allowed});
    code.Emit("JumpIfFalse", {Label{"end"}});
    code.Emit("Jump", {Label{"production"}});
    code.Emit("Jump", {Label{"end"}});
    code.Place("production");
    code.Emit(kProduction.name, kProduction.operands);
    if (succeeds) {
        code.Emit("RuleSucceed");
    }
    code.Place("end");
    code.Emit("Return");
}

TEST(RuleIndexTest, OtherLayoutsLeaveTheIndexEmpty) {
    RuleAssembler sound;
    sound.Rule(0, {{IsA(kNoun)}}, {kProduction});
    sound.Rule(1, {{IsA(kVerb)}, {IsA(kAdjective)}}, {kProduction});
    sound.Emit("Return");
    EXPECT_FALSE(Indexed(sound).IsEmpty());
    EXPECT_FALSE(Indexed(sound, kRulesetDepthTraverse).IsEmpty());
    EXPECT_FALSE(Indexed(sound, kRulesetRightReduce).IsEmpty());
    EXPECT_TRUE(Indexed(sound, kRulesetProcedure).IsEmpty());
    EXPECT_TRUE(Indexed(sound, kRulesetVerbFrame).IsEmpty());
    EXPECT_TRUE(Indexed(sound, kRulesetTopTraverse, 3).IsEmpty()) << "a loop start inside a rule";
    EXPECT_TRUE(sound.Program(kRulesetTopTraverse, "r")->Index().IsEmpty()) << "not loaded";

    struct Row {
        const char* what;
        void (*write)(RuleAssembler& code);
    };
    const Row rows[] = {
        {"no Return after the rules",
         [](RuleAssembler& code) { code.Rule(0, {{IsA(kNoun)}}, {kProduction}); }},
        {"bytes after the Return",
         [](RuleAssembler& code) {
             code.Rule(0, {{IsA(kNoun)}}, {kProduction});
             code.Emit("Return");
             code.Emit("Return");
         }},
        {"rules numbered out of order",
         [](RuleAssembler& code) {
             code.Rule(1, {{IsA(kNoun)}}, {kProduction});
             code.Emit("Return");
         }},
        {"an action among the tests",
         [](RuleAssembler& code) {
             code.Rule(0, {{IsA(kNoun), kProduction}}, {kProduction});
             code.Emit("Return");
         }},
        {"a production that jumps out of its rule",
         [](RuleAssembler& code) {
             code.Rule(0, {{IsA(kNoun)}}, {{"Jump", {Label{"out"}}}});
             code.Place("out");
             code.Emit("Return");
         }},
        {"a production that does not end in RuleSucceed",
         [](RuleAssembler& code) { RuleWithoutTests(code, 0, false); }},
        {"a test that jumps past the next alternative",
         [](RuleAssembler& code) {
             code.Emit("BeginRule", {0});
             code.Emit(IsA(kNoun).name, IsA(kNoun).operands);
             code.Emit("JumpIfFalse", {Label{"end"}});
             code.Emit("PushRuleAllowed", {0});
             code.Emit("JumpIfFalse", {Label{"end"}});
             code.Emit("Jump", {Label{"production"}});
             code.Emit("Jump", {Label{"end"}});
             code.Place("production");
             code.Emit("RuleSucceed");
             code.Place("end");
             code.Emit("Return");
         }},
        {"a rule allowed by another's number",
         [](RuleAssembler& code) { RuleWithoutTests(code, 1, true); }},
        {"a rule that ends beyond the code",
         [](RuleAssembler& code) {
             code.Emit("BeginRule", {0});
             code.Emit("PushRuleAllowed", {0});
             code.Emit("JumpIfFalse", {60000});
             code.Emit("Jump", {Label{"production"}});
             code.Emit("Jump", {60000});
             code.Place("production");
             code.Emit("RuleSucceed");
             code.Emit("Return");
         }},
        {"a value left on the stack",
         [](RuleAssembler& code) {
             code.Rule(0, {{{"PushConstant", {0}}, IsA(kNoun)}}, {kProduction});
             code.Emit("Return");
         }},
    };
    for (const Row& row : rows) {
        RuleAssembler code;
        row.write(code);
        EXPECT_TRUE(Indexed(code).IsEmpty()) << row.what;
    }
}

} // namespace
