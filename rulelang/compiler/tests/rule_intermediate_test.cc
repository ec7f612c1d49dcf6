/*
 * Checks the list of rules that stands between the parsed source and the compiled program. The
 * tests build conditions and actions by hand from tuples, put them into a CRuleIntermediate and
 * read the list back as text or as tags. PrepareRules rewrites the list in place, turning each
 * rule with optional nodes into several rules without them, and Generate makes a program from the
 * list. Errors are kept in the list's status, which the tests read after the step that may fail.
 */
#include "rulelang/compiler/rule_intermediate.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/tests/test_text.h"
#include "rulelang/compiler/rule_code_buffer.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/program/tests/tuple_builder.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// A test of node type `type` at `path`, marked optional when `optional`.
CRuleTupleRef NodeTest(std::int16_t type, std::initializer_list<unsigned char> path,
                       bool optional = false) {
    CRuleTupleRef tuple = Tuple(kOpGroupNode, path, type);
    tuple.SetOptional(optional ? 1 : 0);
    return tuple;
}

// The condition is a list of alternatives, each a set of tests, while the actions are one set
// shared by the alternatives. An empty list stands for a rule without tests.
CRuleIntermediateRule Rule(const CRuleTupleSetListRef& condition, const CRuleTupleSetRef& actions) {
    CRuleIntermediateRule rule;
    rule.SetCondition(condition);
    rule.SetActions(actions);
    return rule;
}

// A rule told apart by the node type of its one action.
CRuleIntermediateRule Tagged(std::int16_t tag) {
    // The tag is the operand of the action, where Tags reads it back. The condition is empty, so
    // such rules serve to check the order and number of rules and nothing else.
    return Rule(CRuleTupleSetListRef(), Set({Tuple(kOpAddGroup, {1}, tag)}));
}

class RuleIntermediateTest : public ::testing::Test {
protected:
    // Takes back a forced allocation failure that was not used up, also when a test stops early,
    // so that it cannot hit the next test.
    void TearDown() override { FailNextHeapAllocations(0); }

    // Each rule as its tests (alternatives joined by " | ") and its actions,
    // every tuple in its listing text with "@" and its path, and "?" when it
    // is marked optional.
    std::vector<std::string> Rules() const {
        std::vector<std::string> rules;
        for (std::uint32_t r = 0; r < rules_.RuleCount(); ++r) {
            const CRuleIntermediateRule rule = rules_.RuleAt(r);
            std::string text;
            for (std::uint32_t a = 0; a < rule.Condition().Count(); ++a) {
                text += (a == 0 ? "" : " | ") + Tuples(rule.Condition().GetAt(a));
            }
            rules.push_back(text + " ==> " + Tuples(rule.Actions()));
        }
        return rules;
    }

    // The tags of the rules made by Tagged.
    std::vector<std::int16_t> Tags() const {
        std::vector<std::int16_t> tags;
        for (std::uint32_t r = 0; r < rules_.RuleCount(); ++r) {
            // Works for rules made by Tagged, whose one action is at index 0.
            tags.push_back(rules_.RuleAt(r).Actions().GetAt(0).OperandA());
        }
        return tags;
    }

    std::string Tuples(const CRuleTupleSetRef& set) const {
        std::string text;
        for (std::uint32_t i = 0; i < set.Count(); ++i) {
            const CRuleTupleRef tuple = set.GetAt(i);
            // The text comes from the list's own constants, which the tuples may refer to. An
            // operand that the listing text leaves out, such as the number of a ChildCount, has to
            // be checked on the tuple itself.
            text += (i == 0 ? "" : ", ") + Text(tuple.ToText(rules_.constants)) + "@" +
                    Text(tuple.Path().ToText()) + (tuple.IsOptional() != 0 ? "?" : "");
        }
        return text;
    }

    ReportedMessages messages_;
    CRuleIntermediate rules_;
};

TEST_F(RuleIntermediateTest, RulesAreAddedAndInsertedAfterAGivenRule) {
    rules_.InsertRuleAfter(1, Tagged(9));
    EXPECT_EQ(rules_.RuleCount(), 0u) << "only index 0 inserts into an empty list";
    rules_.InsertRuleAfter(0, Tagged(1));
    rules_.AddRule(Tagged(2));
    rules_.AddRule(Tagged(3));
    // The index names the rule to insert after. From 1, 2, 3 the list becomes 1, 4, 2, 3; index 3
    // is then the last rule, so 5 goes to the end, and 6 follows it at index 4.
    rules_.InsertRuleAfter(0, Tagged(4));
    rules_.InsertRuleAfter(3, Tagged(5));
    rules_.InsertRuleAfter(4, Tagged(6));
    // No rule has index 9, so the call changes nothing, and the status stays 0.
    rules_.InsertRuleAfter(9, Tagged(7));
    EXPECT_EQ(Tags(), (std::vector<std::int16_t>{1, 4, 2, 3, 5, 6}));
    // Index 6 is one past the six rules and gives an empty rule, so a caller cannot tell it from a
    // stored empty rule by its contents.
    EXPECT_TRUE(rules_.RuleAt(6).Actions().IsEmpty());
    EXPECT_TRUE(rules_.RuleAt(6).Condition().IsEmpty());
    EXPECT_EQ(rules_.GetStatus(), 0);
}

TEST_F(RuleIntermediateTest, EachOptionalNodeSplitsARuleIntoTheRuleWithItAndTheRuleWithout) {
    // <A> [B] <C> [D] ==> <1> [2 AddGroup] <3> [4]; the actions after a
    // node's placement carry the position after the pattern.
    rules_.AddRule(Rule(
        List({Set({NodeTest(kNodeNounPhrase, {1}), NodeTest(kNodeNounBar, {2}, true),
                   NodeTest(kNodeDeterminer, {3}), NodeTest(kNodeVerbPhrase, {4}, true)})}),
        Set({Tuple(kOpMoveNode, {1}), Tuple(kOpMoveNode, {2}),
             Tuple(kOpAddGroup, {5}, kNodeSubject), Tuple(kOpEndOfOptional, {5}),
             Tuple(kOpMoveNode, {3}), Tuple(kOpMoveNode, {4}), Tuple(kOpEndOfOptional, {5})})));
    // Leaving out a node also takes out its placement and the actions up to and including its
    // EndOfOptional. Later positions move down by one: without [B], <C> goes from 3 to 2, [D] from
    // 4 to 3, and the closing position from 5 to 4. The optional marks are gone from the results,
    // or Rules would show "?".
    rules_.PrepareRules();
    const std::string a = "GroupNode NounPhrase@1";
    const std::string b = "GroupNode NounBar@2";
    EXPECT_EQ(Rules(), (std::vector<std::string>{
                           a + ", " + b +
                               ", GroupNode Determiner@3, GroupNode VerbPhrase@4 ==> "
                               "MoveNode@1, MoveNode@2, AddGroup Subject@5, EndOfOptional@5, "
                               "MoveNode@3, MoveNode@4, EndOfOptional@5",
                           a + ", " + b +
                               ", GroupNode Determiner@3 ==> MoveNode@1, MoveNode@2, "
                               "AddGroup Subject@4, EndOfOptional@4, MoveNode@3",
                           a + ", GroupNode Determiner@2, GroupNode VerbPhrase@3 ==> MoveNode@1, "
                               "MoveNode@2, MoveNode@3, EndOfOptional@4",
                           a + ", GroupNode Determiner@2 ==> MoveNode@1, MoveNode@2",
                       }));
    EXPECT_EQ(rules_.GetStatus(), 0);
}

TEST_F(RuleIntermediateTest, RulesWithMoreOfTheirOptionalNodesComeFirst) {
    // [A] [B] [C] ==> [1] [2] [3], then a rule without optional nodes.
    rules_.AddRule(
        Rule(List({Set({NodeTest(kNodeNounPhrase, {1}, true), NodeTest(kNodeNounBar, {2}, true),
                        NodeTest(kNodeDeterminer, {3}, true)})}),
             CRuleTupleSetRef()));
    rules_.AddRule(Rule(List({Set({NodeTest(kNodeSubject, {1})})}), CRuleTupleSetRef()));
    // The nodes are decided from left to right, and the rule with a node goes before the rule
    // without it. Three optional nodes give 2 * 2 * 2 = 8 rules. The order is not by the number of
    // nodes: A alone stands ahead of B with C. The last variant has no tests at all, and the next
    // source rule follows after it.
    rules_.PrepareRules();
    const std::string a = "GroupNode NounPhrase";
    const std::string b = "GroupNode NounBar";
    const std::string c = "GroupNode Determiner";
    EXPECT_EQ(Rules(), (std::vector<std::string>{
                           a + "@1, " + b + "@2, " + c + "@3 ==> ",
                           a + "@1, " + b + "@2 ==> ",
                           a + "@1, " + c + "@2 ==> ",
                           a + "@1 ==> ",
                           b + "@1, " + c + "@2 ==> ",
                           b + "@1 ==> ",
                           c + "@1 ==> ",
                           " ==> ",
                           "GroupNode Subject@1 ==> ",
                       }));
}

TEST_F(RuleIntermediateTest, AChildLeftOutCountsOneChildLessAndMovesItsSiblings) {
    // <A / <B> [C] <D> \> ==> <1> in each alternative.
    const CRuleTupleSetRef children =
        Set({NodeTest(kNodeNounPhrase, {1}), NodeTest(kNodeNounBar, {1, 1}),
             NodeTest(kNodeDeterminer, {1, 2}, true), NodeTest(kNodeVerbPhrase, {1, 3}),
             Tuple(kOpChildCount, {1}, 3)});
    // The same set serves as both alternatives, so a change made in place would show in the source
    // set and be applied twice.
    rules_.AddRule(Rule(List({children, children}), Set({Tuple(kOpMoveNode, {1})})));
    rules_.PrepareRules();
    ASSERT_EQ(rules_.RuleCount(), 2u);
    const std::string with = "GroupNode NounPhrase@1, GroupNode NounBar@1.1, "
                             "GroupNode Determiner@1.2, GroupNode VerbPhrase@1.3, ChildCount@1";
    const std::string without =
        "GroupNode NounPhrase@1, GroupNode NounBar@1.1, GroupNode VerbPhrase@1.2, ChildCount@1";
    EXPECT_EQ(Rules(), (std::vector<std::string>{with + " | " + with + " ==> MoveNode@1",
                                                 without + " | " + without + " ==> MoveNode@1"}));
    // The listing text does not show the count, so it is read from the tuple: 3 with the optional
    // child and 2 without it. The tuple moves from index 4 to 3 because the child's own test is
    // gone. The second alternative is read to show that it is rewritten too.
    EXPECT_EQ(rules_.RuleAt(0).Condition().GetAt(1).GetAt(4).OperandA(), 3);
    EXPECT_EQ(rules_.RuleAt(1).Condition().GetAt(1).GetAt(3).OperandA(), 2);
    // The tuples that the source rule shared are left as they were.
    EXPECT_EQ(children.GetAt(2).IsOptional(), 1);
    EXPECT_EQ(children.Count(), 5u);
}

TEST_F(RuleIntermediateTest, MoreThan32000RulesEmptyTheList) {
    for (std::uint32_t i = 0; i < CRuleIntermediate::kMaxRules; ++i) {
        rules_.AddRule(Tagged(1));
    }
    // The limit itself is allowed and reports nothing.
    EXPECT_EQ(rules_.RuleCount(), CRuleIntermediate::kMaxRules);
    EXPECT_TRUE(messages_.Get().empty());
    // One rule too many does not just get refused: the whole list is emptied and the status set,
    // so the status must be read before an empty list is taken for an empty ruleset.
    rules_.AddRule(Tagged(2));
    EXPECT_EQ(rules_.RuleCount(), 0u);
    EXPECT_EQ(rules_.GetStatus(), CRuleIntermediate::kStatusTooManyRules);
    EXPECT_EQ(messages_.Get(), (std::vector<std::string>{"Too many rules in intermediate"}));

    // The expansion of optional nodes meets the same limit, and ends.
    CRuleIntermediate expanded;
    const CRuleIntermediateRule optional =
        Rule(List({Set({NodeTest(kNodeNounPhrase, {1}, true)})}), Set({Tuple(kOpMoveNode, {1})}));
    // With a limit of 32000 this adds 16001 rules, which fit. Splitting each in two would make
    // 32002, so the limit is passed during PrepareRules and not while adding.
    for (std::uint32_t i = 0; i < CRuleIntermediate::kMaxRules / 2 + 1; ++i) {
        expanded.AddRule(optional);
    }
    expanded.PrepareRules();
    EXPECT_EQ(expanded.RuleCount(), 0u);
    EXPECT_EQ(expanded.GetStatus(), CRuleIntermediate::kStatusTooManyRules);
}

TEST_F(RuleIntermediateTest, GenerationMakesAProgramOfTheRulesetsKindNameAndConstants) {
    rules_.SetName("XXXYYYZZZ");
    rules_.SetKind(kRulesetDepthTraverse);
    // The index must stay valid in the program's constants, since generated code refers to values
    // by index; it is looked up there below.
    const std::uint16_t value = rules_.constants.AddValue(CAttrValue(1000));
    std::unique_ptr<CRuleProgram> program = rules_.Generate();
    ASSERT_NE(program, nullptr);
    EXPECT_NE(dynamic_cast<CRuleCodeBuffer*>(program.get()), nullptr);
    EXPECT_EQ(program->Kind(), kRulesetDepthTraverse);
    EXPECT_EQ(Text(program->GetName()), "XXXYYYZZZ");
    EXPECT_EQ(program->Constants().Value(value).AsNumber(), 1000);
    // A list without rules still makes a program that can run: a single Return.
    ASSERT_EQ(program->GetCodeLength(), 1u);
    EXPECT_EQ(program->GetCode()[0], kOpReturn);
    EXPECT_EQ(rules_.GetStatus(), 0);

    // A verb frame keeps its optional tests as they are.
    CRuleIntermediate frame;
    frame.SetKind(kRulesetVerbFrame);
    frame.AddRule(Rule(List({Set({NodeTest(kNodeNounPhrase, {1}, true)})}), CRuleTupleSetRef()));
    program = frame.GenerateVerbFrame();
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->Kind(), kRulesetVerbFrame);
    // The optional test would have made two rules of this one had the list been prepared.
    EXPECT_EQ(frame.RuleCount(), 1u);
    EXPECT_EQ(frame.RuleAt(0).Condition().GetAt(0).GetAt(0).IsOptional(), 1);

    // An error of the code goes to the status; the program still comes back.
    CRuleIntermediate failing;
    // The condition tests node 1 while the action moves node 2, which no test has reached.
    failing.AddRule(
        Rule(List({Set({NodeTest(kNodeNounPhrase, {1})})}), Set({Tuple(kOpMoveNode, {2})})));
    program = failing.Generate();
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(failing.GetStatus(), CRuleCodeBuffer::kErrorNodeNotTested);
    EXPECT_EQ(program->GetError(), CRuleCodeBuffer::kErrorNodeNotTested);

    // A program that cannot be made.
    CRuleIntermediate starved;
    // The list is built before the failure is set up, so the one allocation that fails is made
    // inside Generate. The result is null, and the status is the way to learn why.
    FailNextHeapAllocations(1);
    EXPECT_EQ(starved.Generate(), nullptr);
    EXPECT_EQ(starved.GetStatus(), kStatusOutOfMemory);
}

} // namespace
