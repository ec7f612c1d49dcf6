// The instructions that test and change the parse tree and its attributes.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/attr_operand.h"
#include "rules/tests/rule_test_support.h"

namespace {

using Path = RuleAssembler::Path;

// Assembles small programs, runs them on built trees and then reads the tree's shape or the value
// stack. A run starts with the cursor on the base's last child, so the order of children in a
// test's tree decides which node an empty path names.
class TreeOperationsTest : public RuleRunTest {
protected:
    // Runs `code`, ended by Return, as a Procedure over `base` (the current
    // node is its last child); the session after the run.
    CRuleSessionRef Run(RuleAssembler code, const CNodeRef& base) {
        // The assembler is a copy, so the Return added here does not end up in the caller's code.
        code.Emit("Return");
        // Programs run through here share the name "p"; the raised change count keeps a later run
        // in the same test from getting the program that an earlier one left in the table.
        rules_.RaiseChangeCount();
        Put("p", code, kRulesetProcedure);
        CRuleSessionRef session = Started("p", base);
        EXPECT_EQ(session.GetSession()->Run(CRuleSession::kStepRun), CRuleSession::kEnded);
        return session;
    }

    // The value the run left on top of the stack, as a number; -1 when the
    // run failed or left nothing.
    std::int32_t Pushed(const RuleAssembler& code, const CNodeRef& base) {
        const CRuleSessionRef session = Run(code, base);
        const CRuleActivation* act = session.GetSession()->GetActivation();
        // The tests push 0 or 1, so -1 cannot pass for a result when a run fails.
        if (session.GetSession()->GetStatus() != 0 || act->depth == 0) {
            return -1;
        }
        return act->stack[act->depth - 1].GetNumberField();
    }
};

TEST_F(TreeOperationsTest, TestsOnPresentAndMissingNodes) {
    // Root(VerbPhrase NounPhrase(a b)), the noun phrase the current node:
    // path [2] leads nowhere.
    const CNodeRef phrase = build_.Group(kNodeNounPhrase, {build_.Word("a"), build_.Word("b")});
    const CNodeRef base = build_.Root({build_.Group(kNodeVerbPhrase), phrase});
    base.SetGlobal(5, CAttrValue(1066));
    // The constants are registered once and each case starts from a copy of this assembler, so the
    // indexes in noun and formal hold in all the programs.
    RuleAssembler values;
    const std::int32_t noun = values.Value(CAttrValue(0));
    const std::int32_t formal = values.Value(CAttrValue(1066));
    struct Case {
        const char* what;
        std::uint8_t opcode;
        std::vector<RuleAssembler::Operand> operands;
        std::int32_t pushed;
    };
    // Paths start at the current node: [1] is the noun phrase itself, as is the empty path, [2]
    // would be the sibling after it, and [1, 1] is its first child, the word "a".
    const Path missing{{2}};
    const Path here{{1}};
    const Path firstWord{{1, 1}};
    const std::int32_t pos = kAttrOperandPartOfSpeech;
    // On a missing node a test and its negation both push 0, so a negated test does not hold
    // merely because there is no node. ChildCount differs: a missing node counts as having no
    // children, so ChildCount 0 pushes 1 and NotChildCount 0 pushes 0.
    const Case cases[] = {
        {"HasAttr, missing", kOpHasAttr, {missing, 0, pos, noun, 0}, 0},
        {"NotHasAttr, missing", kOpNotHasAttr, {missing, 0, pos, noun, 0}, 0},
        {"IsAttr, missing", kOpIsAttr, {missing, 0, pos, noun, 0}, 0},
        {"NotIsAttr, missing", kOpNotIsAttr, {missing, 0, pos, noun, 0}, 0},
        {"GroupNode, missing", kOpGroupNode, {missing, 0, kNodeNounPhrase}, 0},
        {"NotGroupNode, missing", kOpNotGroupNode, {missing, 0, kNodeNounPhrase}, 0},
        {"PunctNode, missing", kOpPunctNode, {missing, 0, 44}, 0},
        {"NotPunctNode, missing", kOpNotPunctNode, {missing, 0, 44}, 0},
        {"ChildCount 0, missing", kOpChildCount, {missing, 0}, 1},
        {"NotChildCount 0, missing", kOpNotChildCount, {missing, 0}, 0},
        {"node exists, missing", kOpNodeExists, {missing}, 0},
        {"node exists", kOpNodeExists, {Path{}}, 1},
        {"GroupNode", kOpGroupNode, {here, 0, kNodeNounPhrase}, 1},
        {"NotGroupNode", kOpNotGroupNode, {Path{}, 0, kNodeNounPhrase}, 0},
        {"NotGroupNode of another type", kOpNotGroupNode, {Path{}, 0, kNodeVerbPhrase}, 1},
        {"ChildCount", kOpChildCount, {Path{}, 2}, 1},
        {"NotChildCount", kOpNotChildCount, {Path{}, 3}, 1},
        {"ChildCount of a word", kOpChildCount, {firstWord, 0}, 1},
        {"GlobalEqual", kOpGlobalEqual, {5, formal}, 1},
        {"NotGlobalEqual", kOpNotGlobalEqual, {5, formal}, 0},
        {"GlobalEqual of an unset global", kOpGlobalEqual, {6, formal}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RuleAssembler code = values;
        code.Emit(c.opcode, c.operands);
        EXPECT_EQ(Pushed(code, base), c.pushed);
    }
}

TEST_F(TreeOperationsTest, AttributeTestsGoThroughTheAccessPath) {
    const CNodeRef base = build_.Root({build_.Group(kNodeNounPhrase, {build_.Word("dog")})});
    RuleAssembler code;
    // The first test names the noun phrase and lets the access path step down to "dog"; the other
    // two reach the same word through the node path [1, 1] with access 0.
    CAccessPath firstChild;
    firstChild.NodePath().AddStep(kPathChild, 0, 1);
    const std::int32_t child = code.AccessPath(firstChild);
    const std::int32_t none = code.Value(CAttrValue(0));
    code.Emit("GroupNode", {Path{}, child, kNodeWord});
    code.Emit("HasAttr", {Path{{1, 1}}, 0, kAttrOperandPartOfSpeech, none, kPosNoun});
    code.Emit("NotHasAttr", {Path{{1, 1}}, 0, kAttrOperandPartOfSpeech, none, kPosVerb});
    const CRuleSessionRef session = Run(code, base);
    const CRuleActivation* act = session.GetSession()->GetActivation();
    // Each test leaves one value, and the depth must be right before the three slots are read.
    ASSERT_EQ(act->depth, 3u);
    for (std::uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(act->stack[i].GetNumberField(), 1) << "test " << i;
    }
}

TEST_F(TreeOperationsTest, RulesTakeNodesOutAndPutThemBack) {
    const CNodeRef base = build_.Root({build_.Word("a"), build_.Word("b"), build_.Word("c")});
    RuleAssembler code;
    // Taking "c" out moves the cursor back to "b", so the same empty path names "c" first and "b"
    // second. With only "a" left, MoveNode 0 puts "c" after it and MoveNode 1 puts "b" after "c".
    // The two steps with 255 between them change nothing.
    code.Emit("SetNodeRack", {Path{}, 0});
    code.Emit("SetNodeRack", {Path{}, 1});
    code.Emit("MoveNode", {0});
    code.Emit("MoveNode", {255});
    code.Emit("SetNodeRack", {Path{{2}}, 255});
    code.Emit("MoveNode", {1});
    Run(code, base);
    EXPECT_EQ(Shape(base), "Root(a c b)");
}

TEST_F(TreeOperationsTest, InsertsGoAfterTheCurrentNodeOrFirstIntoAnEmptiedNode) {
    const CNodeRef base = build_.Root({build_.Word("a"), build_.Word("b")});
    RuleAssembler code;
    // An inserted node becomes the current one, so the next insert lands after it and the nodes
    // read in program order. AddSourceWord and AddStringNode take their text from the stack, hence
    // the push before each. The new noun phrase has no children, so its shape is the bare type
    // name.
    code.Emit("AddGroup", {kNodeNounPhrase});
    code.Emit("PushConstant", {code.Value(CAttrValue(CDynString("casa")))});
    code.Emit("AddSourceWord", {kPosNoun});
    code.Emit("AddPunctuation", {44});
    code.Emit("PushConstant", {code.Value(CAttrValue(CDynString("txt")))});
    code.Emit("AddStringNode");
    Run(code, base);
    EXPECT_EQ(Shape(base), "Root(a b NounPhrase casa , txt)");

    const CNodeRef single = build_.Group(kNodeVerbPhrase, {build_.Word("x")});
    const CNodeRef top = build_.Root({single});
    RuleAssembler nested;
    // Deleting "x", the only child, leaves the cursor inside the emptied verb phrase: the first
    // group becomes its first child and the second follows as a sibling.
    nested.Emit("DescendInto");
    nested.Emit("Delete");
    nested.Emit("AddGroup", {kNodeNounPhrase});
    nested.Emit("AddGroup", {kNodeSubject});
    Run(nested, top);
    EXPECT_EQ(Shape(top), "Root(VerbPhrase(NounPhrase Subject))");
}

TEST_F(TreeOperationsTest, DeleteStepsBackAndDescendAscendMoveTheCursor) {
    const CNodeRef base =
        build_.Root({build_.Word("a"), build_.Group(kNodeNounPhrase, {build_.Word("b")})});
    RuleAssembler code;
    code.Emit("DescendInto");
    code.Emit("Delete");
    // The cursor is still inside the emptied noun phrase after the delete. Without this step
    // Subject would become its child instead of its next sibling.
    code.Emit("AscendToParent");
    code.Emit("AddGroup", {kNodeSubject});
    Run(code, base);
    EXPECT_EQ(Shape(base), "Root(a NounPhrase Subject)");
}

TEST_F(TreeOperationsTest, GroupRegistersGatherAtMost32Siblings) {
    for (const bool moveBack : {false, true}) {
        SCOPED_TRACE(moveBack);
        const CNodeRef base = build_.Root({});
        std::string all = "Root(";
        // Makes 41 words, w0 to w40, more than a group register takes.
        for (int i = 0; i <= 40; ++i) {
            const std::string text = "w" + std::to_string(i);
            base.AppendChild(build_.Word(text.c_str()));
            all += (i == 0 ? "" : " ") + text;
        }
        all += ")";
        RuleAssembler code;
        // The traversal begins at w0, so path [2] starts the group at w1. The register takes 32
        // siblings, w1 to w32, out of the tree, leaving w0 and w33 to w40. MoveAllGroup puts them
        // back after w0 in their old order, which restores the full line.
        code.Emit("DefAllGroup", {Path{{2}}, 0});
        if (moveBack) {
            code.Emit("MoveAllGroup", {0});
        }
        code.Emit("RuleSucceed");
        rules_.RaiseChangeCount();
        Put("top", code, kRulesetTopTraverse);
        // Stopping at the first success ends the run at w0. Otherwise the rule would go on to
        // other nodes and the shape and group count would not be those of a single gathering.
        CRuleSessionRef session = Started("top", base, true);
        EXPECT_EQ(session.GetSession()->Run(CRuleSession::kStepRun),
                  CRuleSession::kStoppedAtSuccess);
        EXPECT_EQ(session.GetSession()->GetActivation()->group_count, 32u);
        if (moveBack) {
            EXPECT_EQ(Shape(base), all);
        } else {
            EXPECT_EQ(Shape(base), "Root(w0 w33 w34 w35 w36 w37 w38 w39 w40)");
        }
    }
}

TEST_F(TreeOperationsTest, SynthesizedAttributesAndReferences) {
    const CNodeRef word = build_.Word("a");
    const CNodeRef phrase = build_.Group(kNodeNounPhrase);
    const CNodeRef base = build_.Root({word, phrase});
    RuleAssembler code;
    code.Emit("PushConstant", {code.Value(CAttrValue(7))});
    // Takes the 7 off the stack and stores it on the phrase. PushSynthAttr reads it back from the
    // tree, and PushProdSynth reads it from register 0 once the phrase has been taken out, so two
    // values of 7 remain at the end.
    code.Emit("SetSynthAttr", {0, kAttrTense});
    code.Emit("PushSynthAttr", {Path{}, 0, kAttrTense});
    code.Emit("SetNodeRack", {Path{}, 0});
    code.Emit("PushProdSynth", {0, 0, kAttrTense});
    // With the phrase out, the cursor is on the word "a", which goes to register 1 and leaves the
    // root empty. The phrase then returns as the root's first child, and the word goes inside it.
    code.Emit("SetNodeRack", {Path{}, 1});
    code.Emit("MoveNode", {0});
    code.Emit("DescendInto");
    code.Emit("MoveNode", {1});
    // Makes the phrase current again, so that both references below are set on it and not on the
    // word. Register 1 still names the word after the move.
    code.Emit("AscendToParent");
    code.Emit("SetPrimaryRef", {1});
    code.Emit("SetNodeRefAttr", {1, 0, kAttrCase});
    code.Emit("SetNodeRack", {Path{}, 255});
    const CRuleSessionRef session = Run(code, base);
    EXPECT_EQ(session.GetSession()->GetStatus(), 0);
    const CRuleActivation* act = session.GetSession()->GetActivation();
    ASSERT_EQ(act->depth, 2u);
    EXPECT_EQ(act->stack[0].GetNumberField(), 7);
    EXPECT_EQ(act->stack[1].GetNumberField(), 7);
    EXPECT_EQ(Shape(base), "Root(NounPhrase(a))") << "register 255 keeps nothing";
    EXPECT_TRUE(phrase.GetPrimaryRef().IsSame(word));
    // The attribute holds a number rather than the node; the root, asked with that number, gives
    // the word back.
    const std::int32_t number = phrase.GetSynthAttr(CAccessPath(), kAttrCase).AsNumber();
    EXPECT_NE(number, 0);
    EXPECT_TRUE(base.GetNodeRefAttr(number).IsSame(word));
}

TEST_F(TreeOperationsTest, PathsLongerThan48StepsEndTheRun) {
    RuleAssembler code;
    // Raw bytes spell the instruction: the opcode, a step count of 49, then 49 steps of 1, which
    // is one step over the limit. The run still reports that it ended, as Run expects, and only
    // the status shows the bad instruction.
    std::vector<std::uint8_t> bytes = {kOpNodeExists, 49};
    bytes.resize(2 + 49, 1);
    code.Bytes(bytes);
    const CRuleSessionRef session = Run(code, build_.Root({build_.Word("a")}));
    EXPECT_EQ(session.GetSession()->GetStatus(), CRuleSession::kStatusBadInstruction);
}

} // namespace
