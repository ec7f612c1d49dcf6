// Generated programs run under the interpreter.

#include <cstdint>
#include <initializer_list>
#include <memory>

#include <gtest/gtest.h>

#include "rulelang/compiler/rule_code_buffer.h"
#include "rulelang/compiler/rule_intermediate.h"
#include "rulelang/program/opcode_table.h"
#include "rules/rule_activation.h"
#include "rules/tests/rule_test_support.h"

namespace {

// The generator refuses a rule with more nodes than its own count of registers. Were that count
// larger than the interpreter's, it could emit numbers of registers that do not exist.
static_assert(CRuleCodeBuffer::kNodeRegisterCount == CRuleActivation::kRegisterCount);

// The steps are the node's place in the pattern, so {3} is the node written <3> in the rule's
// text.
CRuleTupleRef At(std::uint8_t opcode, std::initializer_list<unsigned char> steps,
                 std::int16_t operand = 0, bool optional = false) {
    CRulePath path;
    path.SetSteps(steps.begin(), static_cast<std::uint32_t>(steps.size()));
    CRuleTupleRef tuple;
    tuple.SetOpcode(opcode);
    tuple.SetPath(path);
    tuple.SetOperandA(operand);
    tuple.SetOptional(optional ? 1 : 0);
    return tuple;
}

// Takes one rule all the way from tuples to a run: SetUp generates it and stores the image under
// "swap", and Swap starts that ruleset by name on a tree.
class RuleCodeRunTest : public RuleRunTest {
protected:
    // A TopTraverse ruleset "swap" of one rule:
    //   <NounPhrase> [Determiner] <VerbPhrase> ==> <3> [2] <1>
    void SetUp() override {
        CRuleTupleSetRef tests;
        tests.Append(At(kOpGroupNode, {1}, kNodeNounPhrase));
        tests.Append(At(kOpGroupNode, {2}, kNodeDeterminer, true));
        tests.Append(At(kOpGroupNode, {3}, kNodeVerbPhrase));
        CRuleTupleSetListRef condition;
        condition.Append(tests);
        CRuleTupleSetRef actions;
        // EndOfOptional follows the move of [2], the optional node, and closes that part of the
        // production.
        for (const CRuleTupleRef& action : {At(kOpMoveNode, {3}), At(kOpMoveNode, {2}),
                                            At(kOpEndOfOptional, {4}), At(kOpMoveNode, {1})}) {
            actions.Append(action);
        }
        CRuleIntermediateRule rule;
        rule.SetCondition(condition);
        rule.SetActions(actions);
        CRuleIntermediate rules;
        rules.SetName("swap");
        rules.SetKind(kRulesetTopTraverse);
        rules.AddRule(rule);
        std::unique_ptr<CRuleProgram> program = rules.Generate();
        ASSERT_NE(program, nullptr);
        // One rule was added, but the optional node has turned it into two, one with the node and
        // one without it.
        ASSERT_EQ(rules.RuleCount(), 2u);
        rules_.PutImage("swap", program->Save(), kRulesetTopTraverse);
    }

    void Swap(const CNodeRef& root) {
        CRuleSessionRef session = Started("swap", root);
        // A run that matches nothing must also end normally with status 0.
        EXPECT_EQ(session.GetSession()->Run(CRuleSession::kStepRun), CRuleSession::kEnded);
        EXPECT_EQ(session.GetSession()->GetStatus(), 0);
    }
};

TEST_F(RuleCodeRunTest, TheRuleWithTheOptionalNodeComesFirstAndTheOneWithoutFollows) {
    const CNodeRef with = build_.Root({build_.Group(kNodeNounPhrase, {build_.Word("a")}),
                                       build_.Group(kNodeDeterminer, {build_.Word("x")}),
                                       build_.Group(kNodeVerbPhrase, {build_.Word("d")})});
    Swap(with);
    // The three groups now stand in reverse order, with no NounPhrase before a VerbPhrase, so the
    // pattern cannot match the result again.
    EXPECT_EQ(Shape(with), "Root(VerbPhrase(d) Determiner(x) NounPhrase(a))");

    const CNodeRef without =
        build_.Root({build_.Group(kNodeNounPhrase, {build_.Word("a")}),
                     build_.Group(kNodeVerbPhrase, {build_.Word("d")}), build_.Word("c")});
    Swap(without);
    // The shorter rule matches the two neighbours, and "c" after them keeps its place.
    EXPECT_EQ(Shape(without), "Root(VerbPhrase(d) NounPhrase(a) c)");

    const CNodeRef neither =
        build_.Root({build_.Group(kNodeNounPhrase, {build_.Word("a")}), build_.Word("c"),
                     build_.Group(kNodeVerbPhrase, {build_.Word("d")})});
    Swap(neither);
    // The word between the two groups is no Determiner and keeps them from being neighbours, so
    // neither rule matches and the tree stays as it was.
    EXPECT_EQ(Shape(neither), "Root(NounPhrase(a) c VerbPhrase(d))");
}

} // namespace
