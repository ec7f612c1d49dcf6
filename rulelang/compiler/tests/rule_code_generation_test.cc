/*
 * Checks byte for byte the code generated from rules held as tuples. A rule has a condition, which
 * is a list of alternatives, and a set of actions; the fixture adds such rules to a
 * CRuleIntermediate, generates a program, saves it and compares its code. Expected code is written
 * as raw bytes where the layout itself matters, and through RuleAssembler with named labels where
 * the flow between instructions matters. The last test bypasses whole rules and emits one tuple at
 * a time. Errors can surface at two moments: while generating, or later in Save when a label has
 * no place.
 */
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/access_path.h"
#include "rulelang/compiler/rule_code_buffer.h"
#include "rulelang/compiler/rule_intermediate.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/program/tests/rule_assembler.h"
#include "rulelang/program/tests/tuple_builder.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Path = RuleAssembler::Path;
using Label = RuleAssembler::Label;

Bytes CodeOf(const CRuleProgram& program) {
    return Bytes(program.GetCode(), program.GetCode() + program.GetCodeLength());
}

CRuleIntermediateRule Rule(const CRuleTupleSetListRef& condition, const CRuleTupleSetRef& actions) {
    CRuleIntermediateRule rule;
    rule.SetCondition(condition);
    rule.SetActions(actions);
    return rule;
}

// A tuple of `opcode` with the value index `value`.
CRuleTupleRef ValueTuple(std::uint8_t opcode, std::uint16_t value) {
    // The path [1] is filler for opcodes whose code holds just the value index.
    CRuleTupleRef tuple = Tuple(opcode, {1});
    tuple.SetValueIndex(value);
    return tuple;
}

class RuleCodeGenerationTest : public ::testing::Test {
protected:
    // Generates the fixture's ruleset of `kind` and saves it; the code.
    Bytes Compile(std::uint8_t kind) {
        rules_.SetKind(kind);
        // A verb frame has its own generator, with another opening and another ending for each
        // rule; the other kinds used here share Generate.
        program_ = kind == kRulesetVerbFrame ? rules_.GenerateVerbFrame() : rules_.Generate();
        EXPECT_NE(program_, nullptr);
        // The ASSERT macros of gtest return without a value and cannot be used in a function
        // returning Bytes, hence the check and the early return by hand.
        if (program_ == nullptr) {
            return {};
        }
        // Save has to come before CodeOf, because it is what fills in the branch targets.
        EXPECT_NE(program_->Save().GetLength(), 0u) << "error " << program_->GetError();
        return CodeOf(*program_);
    }

    ReportedMessages messages_;
    CRuleIntermediate rules_;
    std::unique_ptr<CRuleProgram> program_;
};

TEST_F(RuleCodeGenerationTest, RulesetsWithoutRulesKeepTheirFrame) {
    EXPECT_EQ(Compile(kRulesetDepthTraverse), (Bytes{0xC1}));
    // The frame of a verb ruleset is a guard: GroupNode with an empty path takes bytes 0 to 5,
    // JumpIfTrue at 6 goes to 10, past the Return at 9, and InitFrame stands at 10. On another
    // kind of node the program returns at once.
    EXPECT_EQ(Compile(kRulesetVerbFrame),
              (Bytes{0x16, 0x00, 0x00, 0x00, 0x6B, 0x00, 0xBE, 0x0A, 0x00, 0xC1, 0x6A, 0xC1}));

    std::unique_ptr<CRuleCodeBuffer> procedure(new (std::nothrow) CRuleCodeBuffer());
    // A procedure is its actions and a Return: no BeginRule, no question whether the rule is
    // allowed and no RuleSucceed.
    procedure->GenerateActionsThenReturn(
        Set({Tuple(kOpCallKeyedRules, {1}, 3), ValueTuple(kOpCall, 1)}));
    EXPECT_EQ(CodeOf(*procedure), (Bytes{0xD6, 0x03, 0x00, 0xC2, 0x01, 0x00, 0xC1}));
}

TEST_F(RuleCodeGenerationTest, ARuleTriesItsPatternThenLoadsItsNodesAndActs) {
    // The code of SetAttr holds no register, so its path [1] needs no test that names it; the one
    // register loaded below is for [1,1].
    CRuleTupleRef setAttr = Tuple(kOpSetAttr, {1}, kAttrOperandPartOfSpeech, 3);
    rules_.AddRule(Rule(List({Set({Tuple(kOpGroupNode, {1, 1}, 100)})}), Set({setAttr})));
    // Operands of two bytes are stored low byte first, and a path as its number of steps followed
    // by the steps, so [1,1] is 02 01 01. A failed test goes from 11 to 23 and on to 41, a rule
    // that is not allowed goes from 17 straight to 41, and a match jumps from 20 over the failure
    // code to the production at 26.
    EXPECT_EQ(Compile(kRulesetDepthTraverse),
              (Bytes{
                  0xD9, 0x00, 0x00,                                     // 0 BeginRule 0
                  0x16, 0x02, 0x01, 0x01, 0x00, 0x00, 0x64, 0x00,       // 3 Rule_0: GroupNode
                  0xBF, 0x17, 0x00,                                     // 11 JumpIfFalse 23
                  0xD3, 0x00, 0x00,                                     // 14 PushRuleAllowed 0
                  0xBF, 0x29, 0x00,                                     // 17 JumpIfFalse 41
                  0xBD, 0x1A, 0x00,                                     // 20 Jump 26
                  0xBD, 0x29, 0x00,                                     // 23 PatternFail: Jump 41
                  0xC0, 0x02, 0x01, 0x01, 0x00,                         // 26 SetNodeRack [1,1] 0
                  0x13, 0x00, 0x00, 0x90, 0x00, 0x00, 0x00, 0x03, 0x00, // 31 SetAttr
                  0xC3,                                                 // 40 RuleSucceed
                  0xC1,                                                 // 41 RuleDone_0: Return
              }));
}

TEST_F(RuleCodeGenerationTest, EachAlternativeFailsIntoTheNextAndAnEmptyOneStillAsks) {
    // The second alternative has no tests, so it matches whenever the first one fails.
    rules_.AddRule(Rule(List({Set({Tuple(kOpGroupNode, {1}, 100)}), Set({})}),
                        Set({Tuple(kOpMoveNode, {1})})));
    rules_.AddRule(Rule(CRuleTupleSetListRef(), Set({Tuple(kOpDescendInto, {1})})));
    RuleAssembler code;
    code.Emit("BeginRule", {0});
    code.Emit("GroupNode", {Path{{1}}, 0, 100}).Emit("JumpIfFalse", {Label{"fail0"}});
    // Being refused here leads to the end of the rule, not to the next alternative: only a failed
    // test goes on to "fail0".
    code.Emit("PushRuleAllowed", {0}).Emit("JumpIfFalse", {Label{"done0"}});
    code.Emit("Jump", {Label{"production0"}});
    code.Place("fail0");
    code.Emit("PushRuleAllowed", {0}).Emit("JumpIfFalse", {Label{"done0"}});
    code.Emit("Jump", {Label{"production0"}});
    // Nothing jumps to "fail1", as an alternative without tests cannot fail, but its code is
    // emitted all the same.
    code.Place("fail1").Emit("Jump", {Label{"done0"}});
    code.Place("production0").Emit("SetNodeRack", {Path{{1}}, 0}).Emit("MoveNode", {0});
    code.Emit("RuleSucceed");
    // A rule without alternatives never reaches its actions.
    code.Place("done0").Emit("BeginRule", {1}).Emit("Jump", {Label{"done1"}});
    code.Emit("DescendInto").Emit("RuleSucceed");
    code.Place("done1").Emit("Return");
    EXPECT_EQ(Compile(kRulesetTopTraverse), code.Code());
}

TEST_F(RuleCodeGenerationTest, NodesAreNumberedInPathOrderAndLoadedFromTheLast) {
    // The tests name [2], [1,1] and [1] in this order, yet the numbers follow the sorted paths:
    // [1] is 0, [1,1] is 1 and [2] is 2.
    rules_.AddRule(
        Rule(List({Set({Tuple(kOpGroupNode, {2}, 101), Tuple(kOpSetAttr, {1}),
                        Tuple(kOpGroupNode, {1, 1}, 100), Tuple(kOpChildCount, {1}, 1)})}),
             Set({Tuple(kOpMoveAllGroup, {1, 2}), Tuple(kOpMoveNode, {2}), Tuple(kOpMoveNode, {1}),
                  Tuple(kOpRemoveRef, {1}), Tuple(kOpAddReference, {1, 1}),
                  Tuple(kOpRemoveAllRef, {1}, 2)})));
    RuleAssembler code;
    code.Emit("BeginRule", {0});
    code.Emit("GroupNode", {Path{{2}}, 0, 101}).Emit("JumpIfFalse", {Label{"fail"}});
    // A setting inside a pattern emits nothing.
    code.Emit("GroupNode", {Path{{1, 1}}, 0, 100}).Emit("JumpIfFalse", {Label{"fail"}});
    code.Emit("ChildCount", {Path{{1}}, 1}).Emit("JumpIfFalse", {Label{"fail"}});
    code.Emit("PushRuleAllowed", {0}).Emit("JumpIfFalse", {Label{"done"}});
    code.Emit("Jump", {Label{"production"}});
    code.Place("fail").Emit("Jump", {Label{"done"}});
    // The path of MoveAllGroup is numbered apart from the nodes: [1,2] is named by no test and
    // gets group number 0, defined before the registers are loaded.
    code.Place("production").Emit("DefAllGroup", {Path{{1, 2}}, 0});
    code.Emit("SetNodeRack", {Path{{2}}, 2});
    code.Emit("SetNodeRack", {Path{{1, 1}}, 1});
    code.Emit("SetNodeRack", {Path{{1}}, 0});
    // The 0 of MoveAllGroup is the group number from DefAllGroup, while the operands of MoveNode
    // are registers: 2 for [2] and 0 for [1].
    code.Emit("MoveAllGroup", {0}).Emit("MoveNode", {2}).Emit("MoveNode", {0});
    code.Emit("RemoveRef", {0}).Emit("AddReference", {1}).Emit("RemoveAllRef", {0, 2});
    code.Emit("RuleSucceed");
    code.Place("done").Emit("Return");
    EXPECT_EQ(Compile(kRulesetDepthTraverse), code.Code());
}

TEST_F(RuleCodeGenerationTest, ARuleMustNumberEveryNodeItsActionsNameInTheRegisters) {
    // Rule 1 moves node 2, which none of its tests names.
    rules_.AddRule(
        Rule(List({Set({Tuple(kOpGroupNode, {1}, 100)})}), Set({Tuple(kOpMoveNode, {1})})));
    // Node 2 is missing from the tests of this rule. Rules count from 0, so the message speaks of
    // rule 1.
    rules_.AddRule(Rule(List({Set({Tuple(kOpGroupNode, {1}, 100)})}),
                        Set({Tuple(kOpMoveNode, {1}), Tuple(kOpPushProdSynth, {2})})));
    rules_.SetKind(kRulesetDepthTraverse);
    std::unique_ptr<CRuleProgram> program = rules_.Generate();
    // Generating still returns a program after such an error. A caller has to look at the error,
    // which the ruleset's status repeats, or at the empty result of Save.
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->GetError(), CRuleCodeBuffer::kErrorNodeNotTested);
    EXPECT_EQ(rules_.GetStatus(), CRuleCodeBuffer::kErrorNodeNotTested);
    EXPECT_EQ(program->Save().GetLength(), 0u);
    EXPECT_EQ(messages_.Get(),
              (std::vector<std::string>{
                  "Rule 1: an action names node 2, which no test of the rule names"}));

    // The interpreter has 32 registers: 32 nodes fit, 33 do not.
    for (const std::uint8_t nodes : {32, 33}) {
        CRuleIntermediate wide;
        CRuleTupleSetRef tests;
        // One test for each node and a single action on the last: with 32 nodes that action needs
        // register 31, and with 33 there is no register left.
        for (std::uint8_t node = 1; node <= nodes; ++node) {
            tests.Append(Tuple(kOpGroupNode, {node}, 100));
        }
        wide.AddRule(Rule(List({tests}), Set({Tuple(kOpMoveNode, {nodes})})));
        program = wide.Generate();
        ASSERT_NE(program, nullptr);
        if (nodes == 32) {
            EXPECT_EQ(program->GetError(), 0);
            // The code can be read without Save here, because the four bytes compared hold no
            // branch target.
            const Bytes code = CodeOf(*program);
            // The actions' MoveNode names the last register, then RuleSucceed.
            ASSERT_GE(code.size(), 4u);
            EXPECT_EQ(Bytes(code.end() - 4, code.end()), (Bytes{0xB6, 31, 0xC3, 0xC1}));
        } else {
            EXPECT_EQ(program->GetError(), CRuleCodeBuffer::kErrorTooMany);
            // The messages of the earlier ruleset are still in the list, so just the newest is
            // compared.
            EXPECT_EQ(messages_.Get().back(), "Rule 0: its tests name more than 32 nodes");
        }
    }
}

TEST_F(RuleCodeGenerationTest, JumpTuplesBranchToTheLabelTheirValueNames) {
    // Value indexes start at 1, so this name is value 1 and "nowhere" is value 2. The name is that
    // of a label the generator places itself at the end of rule 0.
    rules_.constants.AddValue(CAttrValue(CDynString("RuleDone_0")));
    rules_.constants.AddValue(CAttrValue(CDynString("nowhere")));
    rules_.AddRule(Rule(List({Set({})}), Set({ValueTuple(kOpJumpIfTrue, 1)})));
    const Bytes code = Compile(kRulesetRightReduce);
    // RuleDone_0 stands at the final Return.
    ASSERT_EQ(code.size(), 20u);
    // With an empty alternative the rule takes 15 bytes before its actions: BeginRule at 0,
    // PushRuleAllowed at 3, JumpIfFalse at 6, and jumps at 9 and 12. The tuple's jump fills 15 to
    // 17, RuleSucceed is at 18 and Return at 19, the target.
    EXPECT_EQ(Bytes(code.begin() + 15, code.end()), (Bytes{0xBE, 19, 0, 0xC3, 0xC1}));

    CRuleIntermediate astray;
    // Copied so that value 2 names "nowhere" in this ruleset too.
    astray.constants = rules_.constants;
    astray.AddRule(Rule(List({Set({})}), Set({ValueTuple(kOpJump, 2)})));
    std::unique_ptr<CRuleProgram> program = astray.Generate();
    ASSERT_NE(program, nullptr);
    // Generating accepts a label without a place, since it might still be defined later; the error
    // appears once Save resolves the branches.
    EXPECT_EQ(program->GetError(), 0);
    EXPECT_EQ(program->Save().GetLength(), 0u);
    EXPECT_EQ(program->GetError(), CRuleCodeBuffer::kErrorUndefinedLabel);
}

TEST_F(RuleCodeGenerationTest, AParticleVerbDeletesItsParticleAndMatchesItsObjectWithIt) {
    const std::uint16_t verb = rules_.constants.AddValue(CAttrValue(CDynString("give")));
    const std::uint16_t up = rules_.constants.AddValue(CAttrValue(CDynString("up")));
    const std::uint16_t direct = rules_.constants.AddValue(CAttrValue(kValueSxDirect));
    const std::uint16_t indirect = rules_.constants.AddValue(CAttrValue(kValueSxDirect + 1));
    // With a Particle test among them, the Obj test on the direct object is emitted as
    // MatchParticleObject, while the one on the indirect object stays Obj.
    const CRuleTupleSetRef tests = Set({ValueTuple(kOpMatchVerb, verb), ValueTuple(kOpParticle, up),
                                        ValueTuple(kOpObj, direct), ValueTuple(kOpObj, indirect)});
    const CRuleTupleSetRef actions = Set({ValueTuple(kOpChangeVerb, verb)});
    rules_.AddRule(Rule(List({tests}), actions));
    // This rule is given the same action set as the first, so a DeleteParticle written into a
    // shared set for rule 0 could turn up in its code as well.
    rules_.AddRule(Rule(List({Set({ValueTuple(kOpObj, direct)})}), actions));

    RuleAssembler code;
    code.Emit("GroupNode", {Path{}, 0, kNodeStatement}).Emit("JumpIfTrue", {Label{"skip"}});
    code.Emit("Return").Place("skip").Emit("InitFrame");
    code.Emit("MatchVerb", {verb}).Emit("JumpIfFalse", {Label{"fail0"}});
    code.Emit("Particle", {up}).Emit("JumpIfFalse", {Label{"fail0"}});
    code.Emit("MatchParticleObject", {direct}).Emit("JumpIfFalse", {Label{"fail0"}});
    code.Emit("Obj", {indirect}).Emit("JumpIfFalse", {Label{"fail0"}});
    code.Emit("PushRuleAllowed", {0}).Emit("JumpIfFalse", {Label{"done0"}});
    code.Emit("Jump", {Label{"production0"}});
    code.Place("fail0").Emit("Jump", {Label{"done0"}});
    // DeleteParticle is added by the generator ahead of the rule's own actions. A verb rule closes
    // with FinishFrameRule and Return, so once one rule has acted the later ones are not tried.
    code.Place("production0").Emit("RemoveReferenced").Emit("DeleteParticle");
    code.Emit("ChangeVerb", {verb}).Emit("FinishFrameRule").Emit("Return");
    // Without a particle the rule stays as it is.
    code.Place("done0").Emit("Obj", {direct}).Emit("JumpIfFalse", {Label{"fail1"}});
    code.Emit("PushRuleAllowed", {1}).Emit("JumpIfFalse", {Label{"done1"}});
    code.Emit("Jump", {Label{"production1"}});
    code.Place("fail1").Emit("Jump", {Label{"done1"}});
    code.Place("production1").Emit("RemoveReferenced");
    code.Emit("ChangeVerb", {verb}).Emit("FinishFrameRule").Emit("Return");
    code.Place("done1").Emit("Return");
    EXPECT_EQ(Compile(kRulesetVerbFrame), code.Code());
    // Index 2 is the test that was emitted as MatchParticleObject. Seeing Obj here shows that the
    // change was made for the emitted code alone.
    EXPECT_EQ(tests.GetAt(2).Opcode(), kOpObj) << "the ruleset's own rules stay as they are";
    EXPECT_EQ(actions.Count(), 1u);
}

// The bytes of every kind of tuple, in a pattern (with its failure jump) and
// among the actions. The tuple's fields all differ: node [1, 2] (node number
// 1), second node [3], access path 1, operands A 0x0102, B 0x0304, C 0x0506,
// value 7.
TEST(RuleCodeTupleTest, EachOpcodeEmitsItsOperands) {
    std::unique_ptr<CRuleCodeBuffer> buffer(new (std::nothrow) CRuleCodeBuffer());
    // The prologue is generated just to number the nodes, [1,1] as 0 and [1,2] as 1. The numbers
    // outlive Reset, which is why MoveNode below can still name register 1.
    buffer->GenerateRulePrologue(
        List({Set({Tuple(kOpGroupNode, {1, 1}), Tuple(kOpGroupNode, {1, 2})})}), CRuleTupleSetRef(),
        0);
    CRuleConstTable constants;
    // Opcode 0 is replaced in every case. Because no two fields hold the same value, an operand
    // emitted in the wrong place changes the bytes.
    CRuleTupleRef fields = Tuple(0, {1, 2}, 0x0102, 0x0304);
    fields.SetAccessPath(constants, CAccessPath::OnSide(1));
    fields.SetTargetPath(NodePath({3}));
    fields.SetOperandC(0x0506);
    fields.SetValueIndex(7);

    const Bytes P = {2, 1, 2};    // the node's path in a pattern
    const Bytes F = {0xBF, 0, 0}; // the failure jump
    const Bytes acc = {1, 0}, a = {2, 1}, b = {4, 3}, c = {6, 5}, v = {7, 0};
    const auto cat = [](std::initializer_list<Bytes> parts) {
        Bytes all;
        for (const Bytes& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    };
    // Empty bytes mean that the tuple emits nothing in that position.
    struct Case {
        std::uint8_t opcode;
        Bytes inPattern;
        Bytes inActions;
    };
    // In a pattern a node is mostly given by its path, and among the actions by a single 0, the
    // empty path, or by its register. Opcode 22 gives 22, 2 1 2, 1 0, 2 1 and the failure jump in
    // a pattern, but 22, 0, 1 0, 2 1 among the actions. Opcodes 27 and 60 write both of their
    // paths in either position. Opcodes 26, 29, 58 and 61 unfold into three instructions: two
    // pushes and a closing 203 or 218.
    std::vector<Case> cases = {
        {17, cat({{17}, P, acc, a, v, b, F}), cat({{17, 0}, acc, a, v, b})},
        {50, cat({{50}, P, acc, a, v, b, F}), cat({{50, 0}, acc, a, v, b})},
        {19, {}, cat({{19}, acc, a, v, b})},
        {21, {}, cat({{21}, acc, a, v, b})},
        {204, {}, cat({{204}, acc, a, v, b, c})},
        {22, cat({{22}, P, acc, a, F}), cat({{22, 0}, acc, a})},
        {55, cat({{55}, P, acc, a, F}), cat({{55, 0}, acc, a})},
        {24, cat({{24}, a, v, F}), cat({{24}, a, v})},
        {57, cat({{57}, P, a, F}), cat({{57, 0}, a})},
        {26, cat({{176}, P, acc, a, {185}, v, {203}, F}), cat({{176, 0}, acc, a, {185}, v, {203}})},
        {58, cat({{176}, P, acc, a, {185}, v, {218}, F}), cat({{176, 0}, acc, a, {185}, v, {218}})},
        {29, cat({{177}, P, acc, a, b, {185}, v, {203}, F}),
         cat({{177, 0}, acc, a, b, {185}, v, {203}})},
        {61, cat({{177}, P, acc, a, b, {185}, v, {218}, F}),
         cat({{177, 0}, acc, a, b, {185}, v, {218}})},
        {27, cat({{27}, P, {1, 3}, a, b, F}), cat({{27}, P, {1, 3}, a, b})},
        {60, cat({{60}, P, {1, 3}, F}), cat({{60}, P, {1, 3}})},
        {96, cat({{96}, v}), cat({{96}, v})},
        {111, cat({{111}, v}), cat({{111}, v})},
        {99, cat({{99}, v, F}), cat({{99}, v})},
        {108, cat({{108}, v, F}), cat({{108}, v})},
        {110, cat({{110}, v, F}), cat({{110}, v})},
        {103, {103}, {103}},
        {212, {212}, {212}},
        {176, cat({{176, 0, 0, 0}, a}), cat({{176, 0, 0, 0}, a})},
        {177, cat({{177, 0, 0, 0}, a, v}), cat({{177, 0, 0, 0}, a, v})},
        {178, cat({{178}, a}), cat({{178}, a})},
        {214, cat({{214}, a}), cat({{214}, a})},
        {182, {182, 1}, {182, 1}},
        {197, {197, 1}, {197, 1}},
        {184, cat({{184}, acc, a}), cat({{184}, acc, a})},
        {185, cat({{185}, v}), cat({{185}, v})},
        {194, cat({{194}, v}), cat({{194}, v})},
        {200, {200, 0}, {200, 0}},
        {201, {201, 1, 2}, {201, 1, 2}},
        {213, {213, 1, 2}, {213, 1, 2}},
        {205, {}, cat({{205}, acc})},
        {216, {}, cat({{216}, acc})},
        {208, cat({{208, 1}, acc, a}), cat({{208, 1}, acc, a})},
        {209, cat({{209, 1}, acc, a}), cat({{209, 1}, acc, a})},
    };
    // What the layouts emit themselves, and bytes that are no instruction.
    for (const std::uint8_t none :
         {0, 30, 31, 106, 192, 193, 195, 198, 202, 203, 207, 211, 217, 218, 219, 255}) {
        cases.push_back({none, {}, {}});
    }
    for (const Case& test : cases) {
        CRuleTupleRef tuple = fields;
        tuple.SetOpcode(test.opcode);
        for (const bool inPattern : {true, false}) {
            buffer->Reset();
            // The target of the failure jump stays 0 0, as the buffer is never saved and the label
            // needs no place.
            buffer->EmitTuple(tuple, inPattern, 7, true);
            EXPECT_EQ(CodeOf(*buffer), inPattern ? test.inPattern : test.inActions)
                << "opcode " << int{test.opcode} << (inPattern ? " in a pattern" : "");
        }
    }

    // Without its failure jump a test stands alone.
    CRuleTupleRef childCount = fields;
    childCount.SetOpcode(kOpChildCount);
    buffer->Reset();
    // The last argument drops the failure jump, so nothing but the opcode, the path and operand A
    // is left.
    buffer->EmitTuple(childCount, true, 7, false);
    EXPECT_EQ(CodeOf(*buffer), cat({{25}, P, a}));
    EXPECT_EQ(buffer->GetError(), 0);
}

} // namespace
