// What the rule debugger reads of a session between steps.

#include <string>

#include <gtest/gtest.h>

#include "model/attr_operand.h"
#include "rules/tests/rule_test_support.h"

namespace {

using Path = RuleAssembler::Path;

// Uses the stored length, so the comparison covers the whole text even if it contains a zero.
std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// Runs small programs in debug mode, one instruction at a time, and reads the trace and the node
// paths from the handle in between. The tree is a root over x and a phrase of a and b, so the
// phrase is one step from the root and b is two.
class RuleDebuggerTest : public RuleRunTest {
protected:
    void SetUp() override {
        word_ = build_.Word("b");
        phrase_ = build_.Group(kNodeNounPhrase, {build_.Word("a"), word_});
        root_ = build_.Root({build_.Word("x"), phrase_});
    }

    // A debugging run of `code` as the Procedure "r" over the root, stepped
    // `steps` times.
    CRuleSessionRef Stepped(const RuleAssembler& code, int steps) {
        // "r" is rewritten with different code by each call, and the raised count makes the
        // session load the new image instead of the program kept for that name.
        rules_.RaiseChangeCount();
        Put("r", code, kRulesetProcedure);
        CRuleSessionRef session = Started("r", root_, false, CRuleSession::kRunDebug);
        for (int i = 0; i < steps; ++i) {
            // Every step must pause, so `steps` has to be smaller than the number of instructions
            // executed; the step that runs the Return ends the run.
            EXPECT_EQ(session.GetSession()->Run(CRuleSession::kStepOne), CRuleSession::kPaused);
        }
        return session;
    }

    CNodeRef word_, phrase_, root_;
};

TEST_F(RuleDebuggerTest, TraceFollowsTheRun) {
    RuleAssembler code;
    code.Emit("PushConstant", {code.Value(CAttrValue(1))});
    code.Emit("Return");
    Put("r", code, kRulesetProcedure);
    CRuleSessionRef session = Session(CRuleSession::kRunDebug);
    EXPECT_EQ(Text(session.TraceLine()), "At Start");
    ASSERT_TRUE(session.Start(CScanTokenListRef(), &rules_, "r", root_, false));
    // The trace shows the instruction about to run, not the one just done. The rule number is 0
    // because no BeginRule has been executed.
    EXPECT_EQ(Text(session.TraceLine()), "Ruleset: r        Rule #0\nPushConstant(1)");
    EXPECT_EQ(session.GetSession()->Run(CRuleSession::kStepOne), CRuleSession::kPaused);
    // The pushed 1 now appears beside the Return that waits to run.
    EXPECT_EQ(Text(session.TraceLine()), "Ruleset: r        Rule #0\nReturn      1 (True)");
    EXPECT_EQ(Text(session.CurrentRulesetName()), "r");
    EXPECT_TRUE(session.StartNode().IsSame(root_));
    EXPECT_EQ(session.GetSession()->Run(CRuleSession::kStepOne), CRuleSession::kEnded);
    EXPECT_EQ(Text(session.TraceLine()), "Finished");

    RuleAssembler faulty;
    faulty.Bytes({26});
    // No steps are taken inside the helper, because it expects a pause after each and this program
    // ends on its first. The trace then reads the same as after a normal end.
    const CRuleSessionRef failed = Stepped(faulty, 0);
    EXPECT_EQ(failed.GetSession()->Run(CRuleSession::kStepOne), CRuleSession::kEnded);
    EXPECT_EQ(Text(failed.TraceLine()), "Finished");

    // A handle without a session answers each of these reads with an empty text, path or node.
    const CRuleSessionRef none;
    EXPECT_EQ(none.TraceLine().GetLength(), 0u);
    EXPECT_EQ(none.CurrentRulesetName().GetLength(), 0u);
    EXPECT_EQ(none.CurrentNode().GetStepCount(), 0u);
    EXPECT_EQ(none.InstructionNode().GetStepCount(), 0u);
    EXPECT_TRUE(none.StartNode().IsEmpty());
}

TEST_F(RuleDebuggerTest, StackValuesInTheTrace) {
    struct Case {
        CAttrValue below;
        CAttrValue top;
        const char* trace;
    };
    // With two values on the stack, the top one stands after "Stack:" and the one below it after
    // "Return". The numbers 0 and 1 get a truth word; the number 2 and the text "1" do not, which
    // is how the second case tells a text from a number.
    const Case cases[] = {
        {CAttrValue(0), CAttrValue(2),
         "Ruleset: r        Rule #5          Stack: 2\nReturn      0 (False)"},
        {CAttrValue(CDynString("1")), CAttrValue(1),
         "Ruleset: r        Rule #5          Stack: 1 (True)\nReturn      1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        RuleAssembler code;
        code.Emit("BeginRule", {5});
        code.Emit("PushConstant", {code.Value(c.below)});
        code.Emit("PushConstant", {code.Value(c.top)});
        code.Emit("Return");
        // Three steps run BeginRule and both pushes, which leaves the Return as the pending
        // instruction.
        const CRuleSessionRef session = Stepped(code, 3);
        EXPECT_EQ(Text(session.TraceLine()), c.trace);
    }
}

TEST_F(RuleDebuggerTest, InstructionNodeIsTheNodeATestAddresses) {
    RuleAssembler code;
    const std::int32_t formal = code.Value(CAttrValue(1066));
    code.Emit("HasAttr", {Path{{1, 2}}, 0, kAttrOperandPartOfSpeech, 0, 0});
    code.Emit("JumpIfFalse", {RuleAssembler::Label{"next"}});
    // The label directly follows the jump, so GlobalEqual comes next whether or not the jump is
    // taken, and the step counts below do not depend on the result of HasAttr.
    code.Place("next");
    code.Emit("GlobalEqual", {5, formal});
    code.Emit("PushSynthAttr", {Path{}, 0, kAttrTense});
    code.Emit("Return");

    CRuleSessionRef session = Stepped(code, 0);
    // The two answers differ: the cursor starts on the phrase, the root's last child, while the
    // pending HasAttr addresses the word b inside it through its path.
    EXPECT_TRUE(session.CurrentNode().Equals(root_.GetPathTo(phrase_)));
    EXPECT_TRUE(session.InstructionNode().Equals(root_.GetPathTo(word_)));
    EXPECT_EQ(session.InstructionNode().GetStepCount(), 2u);
    for (const int steps : {1, 2}) {
        SCOPED_TRACE(steps);
        session = Stepped(code, steps);
        EXPECT_EQ(session.InstructionNode().GetStepCount(), 0u) << "JumpIfFalse, GlobalEqual";
    }
    // After three steps PushSynthAttr is pending. Its empty path addresses the current node
    // itself, which is the phrase.
    session = Stepped(code, 3);
    EXPECT_TRUE(session.InstructionNode().Equals(root_.GetPathTo(phrase_)));
}

} // namespace
