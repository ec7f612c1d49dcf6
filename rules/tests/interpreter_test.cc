// The interpreter loop, control instructions, calls and the walk of each
// ruleset kind, on hand-assembled programs.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/root_node.h"
#include "model/tree_key.h"
#include "model/tree_size.h"
#include "rules/tests/rule_test_support.h"

namespace {

using Label = RuleAssembler::Label;

// Runs small hand-assembled programs through the rule interpreter and checks how each run moves,
// pauses and ends. The tests share one tree: a root over a noun phrase of a and b, the bare word
// c, and a verb phrase of d. A program is stored under a ruleset name, Started binds it to a base
// node, and Run drives it until it pauses or ends. What happened is then read from the session's
// status, from the activation that stays behind with its stack, and from the reported messages. A
// run that fails also returns kEnded, so the status has to be checked separately.
class InterpreterTest : public RuleRunTest {
protected:
    void SetUp() override {
        a_ = build_.Word("a");
        b_ = build_.Word("b");
        c_ = build_.Word("c");
        d_ = build_.Word("d");
        np_ = build_.Group(kNodeNounPhrase, {a_, b_});
        vp_ = build_.Group(kNodeVerbPhrase, {d_});
        root_ = build_.Root({np_, c_, vp_});
    }

    // The nodes a debugging run looks at, pass by pass, stepping over each
    // pass until the run ends.
    std::vector<std::string> Visits(const char* ruleset, const CNodeRef& base) {
        // The debugging mode is needed for the list: a plain run does not pause, so the loop would
        // record the first node and stop.
        CRuleSessionRef session = Started(ruleset, base, false, CRuleSession::kRunDebug);
        CRuleSession* run = session.GetSession();
        std::vector<std::string> visits;
        // Twenty passes are a bound for a run that never ends; the longest walk over the fixture's
        // tree has six. The node is noted before Run, so the first entry is where Started put the
        // run, and the pass that ends the run adds no entry after itself.
        for (int pass = 0; pass < 20; ++pass) {
            visits.push_back(Shape(run->GetActivation()->current.GetNode()));
            if (run->Run(CRuleSession::kStepOver) != CRuleSession::kPaused) {
                break;
            }
        }
        EXPECT_EQ(run->GetStatus(), 0);
        return visits;
    }

    // Runs `code` as a Procedure named "p" over the root; the session after
    // the run.
    CRuleSessionRef RunProcedure(const RuleAssembler& code) {
        // The name is fixed, so a test that comes here repeatedly replaces the program of the
        // round before; those loops raise the change count first.
        Put("p", code, kRulesetProcedure);
        CRuleSessionRef session = Started("p", root_);
        // EXPECT and not ASSERT, because a fatal gtest assertion can only stand in a function that
        // returns void.
        EXPECT_EQ(session.GetSession()->Run(CRuleSession::kStepRun), CRuleSession::kEnded);
        return session;
    }

    CNodeRef a_, b_, c_, d_, np_, vp_, root_;
};

TEST_F(InterpreterTest, EachKindWalksTheTreeInItsOrder) {
    // A lone Return does nothing at a node, so the recorded positions come from the walk of the
    // ruleset kind alone.
    RuleAssembler code;
    code.Emit("Return");
    Put("depth", code, kRulesetDepthTraverse);
    Put("frame", code, kRulesetVerbFrame);
    Put("right", code, kRulesetRightReduce);
    Put("top", code, kRulesetTopTraverse);
    // Pre-order: a phrase comes before its own children, and its children before its next sibling.
    // VerbFrame shares this order with DepthTraverse.
    const std::vector<std::string> preOrder = {"NounPhrase(a b)", "a", "b", "c",
                                               "VerbPhrase(d)",   "d"};
    EXPECT_EQ(Visits("depth", root_), preOrder);
    EXPECT_EQ(Visits("frame", root_), preOrder);
    // RightReduce stays on the base's direct children and takes them last to first, so a, b and d
    // are not visited.
    EXPECT_EQ(Visits("right", root_),
              (std::vector<std::string>{"VerbPhrase(d)", "c", "NounPhrase(a b)"}));
    // TopTraverse visits the same three children as RightReduce, but first to last.
    EXPECT_EQ(Visits("top", root_),
              (std::vector<std::string>{"NounPhrase(a b)", "c", "VerbPhrase(d)"}));
    // The run still makes one pass, with no current node; Shape shows the empty reference as "-".
    EXPECT_EQ(Visits("top", d_), (std::vector<std::string>{"-"})) << "a base without children";
}

TEST_F(InterpreterTest, ASucceededTraversalRuleIsNotTriedAgainAtItsNode) {
    // Two rules that always succeed, each reporting through SetGlobal.
    RuleAssembler code;
    // Value puts the constant into the program's image and returns the index that PushConstant
    // takes as its operand.
    const std::int32_t one = code.Value(CAttrValue(1));
    // Each round emits one rule: ask whether it is still allowed at this node, jump past it if
    // not, otherwise report and succeed. The jump goes forward, so each rule needs a label name of
    // its own, "after0" and "after1".
    for (const std::int32_t rule : {0, 1}) {
        const std::string next = "after" + std::to_string(rule);
        code.Emit("BeginRule", {rule});
        code.Emit("PushRuleAllowed", {rule});
        code.Emit("JumpIfFalse", {Label{next}});
        code.Emit("PushConstant", {one});
        code.Emit("SetGlobal", {0});
        code.Emit("RuleSucceed");
        code.Place(next);
    }
    code.Emit("Return");
    Put("top", code, kRulesetTopTraverse);
    CRuleSessionRef session = Started("top", root_);
    EXPECT_EQ(session.GetSession()->Run(CRuleSession::kStepRun), CRuleSession::kEnded);
    EXPECT_EQ(session.GetSession()->GetStatus(), 0);
    // SetGlobal reports one message each time it runs, which makes the messages a count of rule
    // bodies executed: 2 rules at 3 nodes give 6. A rule tried again at its node would push the
    // count higher.
    EXPECT_EQ(ReportedMessages::Texts().size(), 6u) << "both rules once at each of 3 nodes";
}

// The same program runs twice, with and without stopping at the first success. Only the run that
// stops finishes by itself and hands its tree table over to the sentence record.
TEST_F(InterpreterTest, StopAtFirstSuccessAndFinish) {
    RuleAssembler code;
    code.Emit("BeginRule", {0});
    code.Emit("PushRuleAllowed", {0});
    code.Emit("JumpIfFalse", {Label{"end"}});
    code.Emit("RuleSucceed");
    code.Place("end");
    code.Emit("Return");
    Put("depth", code, kRulesetDepthTraverse);
    const CTreeKey key(1047, 1015, 0, 0);
    sentence_.SetContractionMap1(CContractionMap());

    CRuleSessionRef stopping = Session();
    // The tree is put into the session's own table before the run, as a marker: finding it in the
    // sentence record afterwards shows that Finish carried the table over.
    stopping.GetSession()->TreeTable().SetTree(key, c_);
    // The last argument asks the run to stop at the first success. The rule succeeds at the first
    // node, and RunRuleset answers true.
    EXPECT_TRUE(stopping.RunRuleset(CScanTokenListRef(), &rules_, "depth", root_, true));
    EXPECT_EQ(stopping.GetSession()->GetState(), CRuleSession::kStateFinished);
    EXPECT_TRUE(sentence_.GetTreeTable1().GetTree(key).IsSame(c_));
    EXPECT_FALSE(stopping.GetSession()->Finish()) << "a second Finish";

    // A second record keeps the two runs apart: sentence_ already holds c_ under the same key, so
    // the check for an empty tree would fail on it.
    CSentenceRecordRef untouched;
    untouched.SetContractionMap1(CContractionMap());
    CRuleSessionRef running(CRuleSession::kRunTranslate, build_.Analyzer(), build_.Analyzer(),
                            &untouched, &table_, 0, nullptr, nullptr);
    running.GetSession()->TreeTable().SetTree(key, c_);
    // False is no error here: the run went to its normal end with status 0, but was not asked to
    // stop at a success, so it stays in kStateRan without finishing.
    EXPECT_FALSE(running.RunRuleset(CScanTokenListRef(), &rules_, "depth", root_, false));
    EXPECT_EQ(running.GetSession()->GetState(), CRuleSession::kStateRan);
    EXPECT_EQ(running.GetSession()->GetStatus(), 0);
    EXPECT_TRUE(untouched.GetTreeTable1().GetTree(key).IsEmpty());
}

TEST_F(InterpreterTest, StackAndComparisons) {
    struct Case {
        const char* what;
        CAttrValue first;
        CAttrValue second;
        const char* compare;
        std::int32_t expected;
    };
    // Texts are compared by content, as the two "abc" are separate values. Values of different
    // kinds are unequal even when they look alike, as with the number 1 and the text "1".
    const Case cases[] = {
        {"equal texts", CAttrValue(CDynString("abc")), CAttrValue(CDynString("abc")),
         "CompareEqual", 1},
        {"different numbers", CAttrValue(1), CAttrValue(2), "CompareEqual", 0},
        {"number and text", CAttrValue(1), CAttrValue(CDynString("1")), "CompareNotEqual", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RuleAssembler code;
        code.Emit("PushConstant", {code.Value(c.first)});
        code.Emit("PushConstant", {code.Value(c.second)});
        code.Emit(c.compare);
        code.Emit("Return");
        // Every round stores another program under the name "p", so the change count goes up
        // before each one.
        rules_.RaiseChangeCount();
        const CRuleSessionRef session = RunProcedure(code);
        const CRuleActivation* act = session.GetSession()->GetActivation();
        // The comparison takes both operands off and leaves one result, so the depth goes from 2
        // to 1, and the result is a number, 1 or 0.
        EXPECT_EQ(act->depth, 1u);
        EXPECT_EQ(act->stack[0].GetKind(), CAttrValue::kKindNumber);
        EXPECT_EQ(act->stack[0].GetNumberField(), c.expected);
    }
}

TEST_F(InterpreterTest, JumpsTestTheNumberPart) {
    RuleAssembler code;
    // A text has no number, so its number part counts as false whatever the text says, and
    // JumpIfFalse is taken.
    code.Emit("PushConstant", {code.Value(CAttrValue(CDynString("text")))});
    code.Emit("JumpIfFalse", {Label{"taken"}});
    // Byte 26 is no instruction. Placed where the jump would fall through, it ends the run with a
    // bad status if the jump is not taken.
    code.Bytes({26});
    code.Place("taken");
    // 7 and not 1, to show that any nonzero number would do here, not just the result of a
    // comparison.
    code.Emit("PushConstant", {code.Value(CAttrValue(7))});
    code.Emit("JumpIfTrue", {Label{"end"}});
    code.Bytes({26});
    code.Place("end");
    // Constant 0 is the empty value; the indexes Value hands out come after it. Finding it in
    // stack slot 0 also shows that both jumps took their tested value off.
    code.Emit("PushConstant", {0});
    code.Emit("Return");
    const CRuleSessionRef session = RunProcedure(code);
    EXPECT_EQ(session.GetSession()->GetStatus(), 0);
    EXPECT_EQ(session.GetSession()->GetActivation()->stack[0].GetKind(), CAttrValue::kKindEmpty);
}

TEST_F(InterpreterTest, SetGlobalTakesItsValueOff) {
    RuleAssembler code;
    const std::int32_t value = code.Value(CAttrValue(3));
    // This value stays at the bottom to the end, and the final depth of 1 is this one alone.
    code.Emit("PushConstant", {value});
    // Six rounds are enough to notice values left behind, since the stack holds five. If SetGlobal
    // kept its value, the depth would be 5 after the fourth round and the push of the fifth would
    // break the run.
    for (int i = 0; i < 6; ++i) {
        code.Emit("PushConstant", {value});
        code.Emit("SetGlobal", {i});
    }
    code.Emit("Return");
    const CRuleSessionRef session = RunProcedure(code);
    EXPECT_EQ(session.GetSession()->GetStatus(), 0);
    EXPECT_EQ(session.GetSession()->GetActivation()->depth, 1u);
    EXPECT_EQ(ReportedMessages::Texts(), std::vector<std::string>(6, "not yet supported"));
    // The instruction reports and stores nothing, so the root's global is still empty.
    EXPECT_EQ(root_.GetGlobal(0).GetKind(), CAttrValue::kKindEmpty);
}

TEST_F(InterpreterTest, ProgramsThatBreakTheMachineEndWithStatus5) {
    // A throwaway assembler yields the index that a program's first constant gets. The programs
    // below that push it add the same constant first, so the index is valid in them as well.
    const std::int32_t one = RuleAssembler().Value(CAttrValue(1));
    std::vector<std::pair<const char*, RuleAssembler>> cases;
    // A sample of bytes without an instruction, including both ends of the byte range, 0 and 255.
    for (const std::uint8_t opcode : {0, 26, 31, 58, 113, 198, 207, 255}) {
        RuleAssembler unknown;
        unknown.Bytes({opcode});
        cases.emplace_back("an opcode that is no instruction", unknown);
    }
    RuleAssembler sixth;
    sixth.Value(CAttrValue(1));
    // Nothing is taken off between the pushes, so five fill the stack and the sixth has no room.
    for (int i = 0; i < 6; ++i) {
        sixth.Emit("PushConstant", {one});
    }
    cases.emplace_back("a sixth push", sixth);
    RuleAssembler empty;
    // The target 0 is a valid place in the code, so what fails is the pop of the value to test.
    empty.Emit("JumpIfFalse", {0});
    cases.emplace_back("a pop from an empty stack", empty);
    RuleAssembler compare;
    compare.Value(CAttrValue(1));
    compare.Emit("PushConstant", {one});
    compare.Emit("CompareEqual");
    cases.emplace_back("a comparison of one value", compare);
    RuleAssembler past;
    past.Emit("Jump", {200});
    cases.emplace_back("a jump past the code", past);
    RuleAssembler cut;
    // The operand of PushConstant is longer than the single byte that follows, so reading it would
    // run past the end of the image.
    cut.Bytes({kOpPushConstant, 1});
    cases.emplace_back("an operand cut off by the end", cut);
    RuleAssembler cutPath;
    cutPath.Bytes({kOpNodeExists, 3, 1});
    cases.emplace_back("a node path cut off by the end", cutPath);
    RuleAssembler fallsOff;
    // BeginRule itself is valid; the run fails when it reaches the end of the code without having
    // met a Return.
    fallsOff.Emit("BeginRule", {1});
    cases.emplace_back("code without Return", fallsOff);

    for (const auto& [what, code] : cases) {
        SCOPED_TRACE(what);
        rules_.RaiseChangeCount();
        const CRuleSessionRef session = RunProcedure(code);
        EXPECT_EQ(session.GetSession()->GetStatus(), CRuleSession::kStatusBadInstruction);
        // The activation that failed stays in place, so its state can still be inspected. Running
        // again does not resume it but returns kEnded once more.
        EXPECT_NE(session.GetSession()->GetActivation(), nullptr);
        EXPECT_EQ(session.GetSession()->Run(CRuleSession::kStepRun), CRuleSession::kEnded);
    }
}

TEST_F(InterpreterTest, StepLimitEndsAnEndlessLoopOnce) {
    RuleAssembler code;
    code.Place("loop");
    // The jump targets itself and creates nothing, so no limit on growth applies and only the step
    // limit can end the run.
    code.Emit("Jump", {Label{"loop"}});
    Put("p", code, kRulesetProcedure);
    CRuleSessionRef session = Started("p", root_);
    EXPECT_EQ(session.GetSession()->Run(CRuleSession::kStepRun), CRuleSession::kEnded);
    EXPECT_EQ(session.GetSession()->GetStatus(), CRuleSession::kStatusStepLimit);
    EXPECT_EQ(ReportedMessages::Texts(),
              std::vector<std::string>{"Engine could not finish translation of sentence"});
    // A run that has hit the limit is over: the second Run executes nothing that would report the
    // message again, so the count stays at 1.
    EXPECT_EQ(session.GetSession()->Run(CRuleSession::kStepRun), CRuleSession::kEnded);
    EXPECT_EQ(ReportedMessages::Texts().size(), 1u);
}

TEST_F(InterpreterTest, ProgramsThatGrowWithoutEndStopWithStatus3002) {
    // Builds a program that repeats one instruction forever by jumping back to it.
    const auto loop = [](const char* instruction, std::vector<RuleAssembler::Operand> operands) {
        RuleAssembler code;
        code.Place("loop");
        code.Emit(instruction, operands);
        code.Emit("Jump", {Label{"loop"}});
        return code;
    };
    // The program is stored as "p" and calls "p", so each call starts another activation before
    // the previous one can return.
    RuleAssembler calls;
    calls.Emit("Call", {calls.Value(CAttrValue(CDynString("p")))});
    RuleAssembler nesting;
    // Each round adds a group and makes it the place of the next one, so the tree gains a level
    // per round, while the plain AddGroup loop adds nodes without descending.
    nesting.Place("loop");
    nesting.Emit("AddGroup", {kNodeNounPhrase});
    nesting.Emit("DescendInto");
    nesting.Emit("Jump", {Label{"loop"}});
    const std::vector<std::pair<const char*, RuleAssembler>> cases = {
        {"node references at the root", loop("SetNodeRefAttr", {0, 0, kAttrCase})},
        {"new nodes", loop("AddGroup", {kNodeNounPhrase})},
        {"nodes ever deeper", nesting},
        {"calls of itself", calls},
    };
    for (const auto& [what, code] : cases) {
        SCOPED_TRACE(what);
        rules_.RaiseChangeCount();
        // A new tree for each program, because the earlier ones leave their added nodes and
        // references behind and the bounds below count from a root with one word.
        const CNodeRef root = build_.Root({build_.Word("w")});
        Put("p", code, kRulesetProcedure);
        CRuleSessionRef session = Started("p", root);
        EXPECT_EQ(session.GetSession()->Run(CRuleSession::kStepRun), CRuleSession::kEnded);
        EXPECT_EQ(session.GetSession()->GetStatus(), CRuleSession::kStatusOutgrown);
        // The step limit reports a message and outgrowing does not, so an empty list shows which
        // of the two limits ended the loop.
        EXPECT_TRUE(ReportedMessages::Texts().empty()) << "no step limit";
        const CNodeRefArray& refs = static_cast<CRootNode*>(root.GetNode())->GetNodeRefs();
        EXPECT_LE(refs.GetCount(), CNodeRefArray::kMaxCount);
        EXPECT_LE(refs.GetCapacity(), CNodeRefArray::kMaxCapacity);
        // The starting tree has 2 nodes. A session may add a fixed allowance plus a share for each
        // node it started with, which is where the second 2 comes from.
        EXPECT_LE(CountTreeNodes(root),
                  2 + CRuleSession::kNodeAllowance + 2 * CRuleSession::kNodesPerTreeNode)
            << "the root and its word, and what the session may add to them";
        std::uint32_t depth = 0;
        // Counts levels down the chain of last children. The root is counted as a level too, hence
        // the limit plus one.
        for (CNodeRef node = root; !node.IsEmpty(); node = node.GetLastChild()) {
            ++depth;
        }
        EXPECT_LE(depth, CRuleSession::kTreeDepthLimit + 1);
    }
}

TEST_F(InterpreterTest, TheFuzzReproducerOfTheRootsNodeReferencesStopsWhenTheyAreFull) {
    // The first byte of the reproducer chooses the ruleset kind in the fuzz
    // harness: RightReduce.
    std::ifstream file(LV_SOURCE_DIR "/fuzz/reproducers/rule_image/root_node_refs_loop",
                       std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    // A file that cannot be opened gives an empty string. Stopping here also keeps the size minus
    // one below from wrapping around.
    ASSERT_GT(bytes.size(), 1u);
    rules_.PutImage("loop",
                    CBlockDyn(bytes.data() + 1, static_cast<std::uint32_t>(bytes.size() - 1)),
                    kRulesetRightReduce);
    const CNodeRef root = build_.Root({build_.Punct(".")});
    CRuleSessionRef session = Started("loop", root);
    EXPECT_EQ(session.GetSession()->Run(CRuleSession::kStepRun), CRuleSession::kEnded);
    EXPECT_EQ(session.GetSession()->GetStatus(), CRuleSession::kStatusOutgrown)
        << "not the step limit";
    const CNodeRefArray& refs = static_cast<CRootNode*>(root.GetNode())->GetNodeRefs();
    // Equal and not merely within the bound: the loop fills the array completely before the run is
    // ended.
    EXPECT_EQ(refs.GetCount(), CNodeRefArray::kMaxCount);
    EXPECT_LE(refs.GetCapacity(), CNodeRefArray::kMaxCapacity);
}

TEST_F(InterpreterTest, ProgressCallbackAt512And2048Modulo2048) {
    struct Case {
        int instructions;
        int calls;
    };
    // The callback comes when the instruction count modulo 2048 is 512 or 0. So 511 instructions
    // give no call, 512 the first, 2048 the second, and 2560, which is 2048 + 512, the third; the
    // cases just below each point must not add one.
    for (const Case c :
         {Case{511, 0}, Case{512, 1}, Case{2047, 1}, Case{2048, 2}, Case{2559, 2}, Case{2560, 3}}) {
        SCOPED_TRACE(c.instructions);
        RuleAssembler code;
        // Counting from 1 leaves room for the Return: c.instructions - 1 rule starts and one
        // Return make exactly c.instructions.
        for (int i = 1; i < c.instructions; ++i) {
            code.Emit("BeginRule", {i});
        }
        code.Emit("Return");
        Put("p", code, kRulesetProcedure);
        rules_.RaiseChangeCount();
        int calls = 0;
        CRuleSessionRef session = Session(
            CRuleSession::kRunTranslate,
            [](void* argument) {
                ++*static_cast<int*>(argument);
                // With 0 returned the run goes on, as the cases with several calls need.
                return 0;
            },
            &calls);
        ASSERT_TRUE(session.Start(CScanTokenListRef(), &rules_, "p", root_, false));
        EXPECT_EQ(session.GetSession()->Run(CRuleSession::kStepRun), CRuleSession::kEnded);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(InterpreterTest, DebuggingRunsPauseByStepMode) {
    RuleAssembler sub;
    sub.Emit("BeginRule", {4});
    sub.Emit("BeginRule", {5});
    sub.Emit("Return");
    Put("sub", sub, kRulesetProcedure);
    RuleAssembler main;
    main.Emit("PushConstant", {main.Value(CAttrValue(1))});
    main.Emit("Call", {main.Value(CAttrValue(CDynString("sub")))});
    main.Emit("Return");
    Put("main", main, kRulesetProcedure);

    CRuleSessionRef debug = Started("main", root_, false, CRuleSession::kRunDebug);
    CRuleSession* run = debug.GetSession();
    EXPECT_EQ(run->Run(CRuleSession::kStepOne), CRuleSession::kPaused);
    EXPECT_EQ(run->GetActivation()->depth, 1u) << "exactly one instruction";
    // Stepping by one instruction goes into a call, so the pause is already in the callee.
    EXPECT_EQ(run->Run(CRuleSession::kStepOne), CRuleSession::kPaused);
    EXPECT_EQ(std::string(run->GetActivation()->name.GetStr()), "sub");
    // Runs the rest of "sub", its two rule starts and the Return, and pauses as soon as the caller
    // is current again.
    EXPECT_EQ(run->Run(CRuleSession::kStepOut), CRuleSession::kPaused);
    EXPECT_EQ(std::string(run->GetActivation()->name.GetStr()), "main");
    // The push and the call take six bytes together, so offset 6 is the Return of "main", and the
    // next step ends the run instead of pausing.
    EXPECT_EQ(run->GetActivation()->pc, 6u) << "right after the call";
    EXPECT_EQ(run->Run(CRuleSession::kStepOne), CRuleSession::kEnded);

    CRuleSessionRef plain = Started("main", root_);
    EXPECT_EQ(plain.GetSession()->Run(CRuleSession::kStepOne), CRuleSession::kEnded)
        << "only a debugging run pauses";

    CRuleSessionRef breaking = Started("main", root_, false, CRuleSession::kRunDebug);
    // The session's text names a ruleset to break at: with it set, even kStepRun pauses when "sub"
    // is entered.
    breaking.Text() = "sub";
    EXPECT_EQ(breaking.GetSession()->Run(CRuleSession::kStepRun), CRuleSession::kPaused);
    const CRuleActivation* callee = breaking.GetSession()->GetActivation();
    EXPECT_EQ(std::string(callee->name.GetStr()), "sub");
    EXPECT_EQ(callee->pc, 0u) << "before the callee's first instruction";
}

TEST_F(InterpreterTest, AnAbandonedPausedRunFreesEveryActivation) {
    RuleAssembler leaf;
    leaf.Emit("BeginRule", {1});
    leaf.Emit("Return");
    Put("leaf", leaf, kRulesetProcedure);
    RuleAssembler middle;
    middle.Emit("Call", {middle.Value(CAttrValue(CDynString("leaf")))});
    middle.Emit("Return");
    Put("middle", middle, kRulesetProcedure);
    CRuleSessionRef session = Started("middle", root_, false, CRuleSession::kRunDebug);
    // One step executes the call, so the run is left with two activations, "leaf" and its caller
    // "middle".
    EXPECT_EQ(session.GetSession()->Run(CRuleSession::kStepOne), CRuleSession::kPaused);
    // Without a caller there would be a single activation, and releasing the session would not
    // test the chain.
    ASSERT_NE(session.GetSession()->GetActivation()->caller, nullptr);
    // The leak checker of the sanitizer build sees whatever stays behind.
    session.Release();
}

TEST_F(InterpreterTest, CallsFromASetWorkAtTheCallersPosition) {
    RuleAssembler member;
    member.Emit("BeginRule", {1});
    member.Emit("Return");
    Put("member", member, kRulesetRightReduce);
    RuleAssembler set;
    set.Emit("Call", {set.Value(CAttrValue(CDynString("member")))});
    set.Emit("Return");
    Put("set", set, kRulesetReduceSet);

    CRuleSessionRef session = Started("set", root_, false, CRuleSession::kRunDebug);
    CRuleSession* run = session.GetSession();
    ASSERT_EQ(run->Run(CRuleSession::kStepOne), CRuleSession::kPaused);
    const CRuleActivation* callee = run->GetActivation();
    EXPECT_EQ(std::string(callee->name.GetStr()), "member");
    // Started by itself, a RightReduce ruleset walks all children of the base. Called from a set
    // it works at one position, and the set does the walking.
    EXPECT_TRUE(callee->one_position);
    // The set also goes from the right, so its first position is the root's last child, with c,
    // the sibling before it, as the trailing node.
    EXPECT_TRUE(callee->current.GetNode().IsSame(vp_));
    EXPECT_TRUE(callee->trailing.GetNode().IsSame(c_));
    EXPECT_EQ(run->Run(CRuleSession::kStepRun), CRuleSession::kEnded);
    EXPECT_EQ(run->GetStatus(), 0);
}

TEST_F(InterpreterTest, AFailedCallEndsTheRunWithTheBindingStatus) {
    RuleAssembler code;
    code.Emit("Call", {code.Value(CAttrValue(CDynString("nosuch")))});
    code.Emit("Return");
    const CRuleSessionRef session = RunProcedure(code);
    EXPECT_EQ(session.GetSession()->GetStatus(), CRuleActivation::kStatusNotBound);
    EXPECT_EQ(ReportedMessages::Texts(), std::vector<std::string>{"Ruleset not found: nosuch"});
    // The callee could not be bound and never became the current activation, so the caller is
    // still there to show where the run stopped.
    EXPECT_EQ(std::string(session.GetSession()->GetActivation()->name.GetStr()), "p");
}

TEST_F(InterpreterTest, AKeyedProgramEndsAtOnce) {
    RuleAssembler code;
    code.Emit("Return");
    Put("qqq", code, kRulesetKeyed);
    CRuleSessionRef session = Started("qqq", root_);
    // A keyed ruleset is normally reached through a keyed call. Started directly it has no walk to
    // make, and ending at once counts as a normal end with status 0.
    EXPECT_EQ(session.GetSession()->Run(CRuleSession::kStepRun), CRuleSession::kEnded);
    EXPECT_EQ(session.GetSession()->GetStatus(), 0);
}

} // namespace
