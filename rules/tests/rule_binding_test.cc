// Rule sessions: starting, binding rulesets through the rule base and the
// loaded-ruleset table, where the cursors start, finishing.

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "rules/rule_activation.h"
#include "rules/tests/rule_test_support.h"

namespace {

// Starts rule sessions over a small tree and an in-memory rule base, and checks when a start is
// refused, where the cursors first stand, when a loaded program is reused, and what is left after
// a failed allocation. The tree is a root over the words a, b and c, and the rule base holds one
// ruleset for each kind that can run, each doing nothing but return. Reuse is judged by counting
// the image requests that reach the rule base. Since programs are kept until a change count moves,
// a test that replaces an image also raises the count.
class RuleBindingTest : public RuleRunTest {
protected:
    void SetUp() override {
        a_ = build_.Word("a");
        b_ = build_.Word("b");
        c_ = build_.Word("c");
        base_ = build_.Root({a_, b_, c_});
        RuleAssembler code;
        code.Emit("Return");
        for (const std::uint8_t kind :
             {kRulesetProcedure, kRulesetDepthTraverse, kRulesetRightReduce, kRulesetTopTraverse}) {
            // The kind is promoted to int here, so it is written as digits: kind 10 gives "k10",
            // the name the tests use.
            const std::string name = "k" + std::to_string(kind);
            rules_.PutImage(name.c_str(), code.Image(kind, name.c_str()), kind);
        }
    }

    CNodeRef a_, b_, c_, base_;
};

TEST_F(RuleBindingTest, StartFailures) {
    CRuleSessionRef missing = Session();
    EXPECT_FALSE(missing.Start(CScanTokenListRef(), &rules_, "nosuch", base_, false));
    EXPECT_EQ(missing.GetSession()->GetStatus(), CRuleActivation::kStatusNotBound);
    EXPECT_EQ(ReportedMessages::Texts(), std::vector<std::string>{"Ruleset not found: nosuch"});
    // The handle whose start failed answers false again, even for a ruleset that exists.
    EXPECT_FALSE(missing.RunRuleset(CScanTokenListRef(), &rules_, "k10", base_, false));

    struct Case {
        const char* what;
        CRuleBase* rules;
        const char* name;
        CNodeRef node;
    };
    // Each case spoils one argument and leaves the other two usable. These answer kStatusBadStart,
    // whereas a name that the rule base lacks answers kStatusNotBound.
    for (const Case& c :
         {Case{"no rule base", nullptr, "k10", base_}, Case{"no name", &rules_, "", base_},
          Case{"no node", &rules_, "k10", CNodeRef()}}) {
        SCOPED_TRACE(c.what);
        CRuleSessionRef session = Session();
        EXPECT_FALSE(session.Start(CScanTokenListRef(), c.rules, c.name, c.node, false));
        EXPECT_EQ(session.GetSession()->GetStatus(), CRuleSession::kStatusBadStart);
    }

    CRuleSessionRef twice = Started("k10", base_);
    // A second start is refused but does not undo the first: the state stays started. The bad
    // status does stop the run, so both calls of Run answer kEnded at once and Finish reports
    // failure.
    EXPECT_FALSE(twice.Start(CScanTokenListRef(), &rules_, "k10", base_, false));
    EXPECT_EQ(twice.GetSession()->GetStatus(), CRuleSession::kStatusBadStart);
    EXPECT_EQ(twice.GetSession()->GetState(), CRuleSession::kStateStarted);
    EXPECT_EQ(twice.GetSession()->Run(CRuleSession::kStepRun), CRuleSession::kEnded);
    EXPECT_EQ(twice.GetSession()->Run(CRuleSession::kStepRun), CRuleSession::kEnded);
    EXPECT_FALSE(twice.GetSession()->Finish()) << "the run never got going";
}

TEST_F(RuleBindingTest, KindsThatCannotRun) {
    RuleAssembler code;
    code.Emit("Return");
    for (const std::uint8_t kind : {11, 9, 18}) {
        // Widened to int so that the trace prints a number and not a character.
        SCOPED_TRACE(int{kind});
        // The texts pile up across rounds, and the comparison below expects exactly one message.
        ReportedMessages::Texts().clear();
        rules_.PutImage("odd", code.Image(kind, "odd"), kind);
        // "odd" gets another kind in each round; the raised count keeps a later start from using
        // something loaded for the name earlier.
        rules_.RaiseChangeCount();
        CRuleSessionRef session = Session();
        EXPECT_FALSE(session.Start(CScanTokenListRef(), &rules_, "odd", base_, false));
        EXPECT_EQ(session.GetSession()->GetStatus(), CRuleActivation::kStatusKindNotSupported);
        EXPECT_EQ(ReportedMessages::Texts(), std::vector<std::string>{"not supported yet!"});
    }
}

TEST_F(RuleBindingTest, CursorsStartByKind) {
    struct Case {
        const char* ruleset;
        CNodeRef current;
        CNodeRef trailing;
    };
    // Kinds 12 and 14 start at the first child, with no node trailing. Kinds 13 and 10 start at
    // the last child, c, with b trailing it.
    for (const Case& c : {Case{"k12", a_, CNodeRef()}, Case{"k14", a_, CNodeRef()},
                          Case{"k13", c_, b_}, Case{"k10", c_, b_}}) {
        SCOPED_TRACE(c.ruleset);
        CRuleSessionRef session = Started(c.ruleset, base_);
        const CRuleActivation* act = session.GetSession()->GetActivation();
        ASSERT_NE(act, nullptr);
        EXPECT_TRUE(act->current.GetNode().IsSame(c.current));
        EXPECT_TRUE(act->trailing.GetNode().IsSame(c.trailing));
        EXPECT_TRUE(act->GetBaseNode().IsSame(base_));
        // A trailing cursor without a node still has a place: it stands inside the base node,
        // which is its container.
        if (c.trailing.IsEmpty()) {
            EXPECT_EQ(act->trailing.GetPosition(), CNodeCursor::kInsideNode);
            EXPECT_TRUE(act->trailing.GetContainer().IsSame(base_));
        }
    }
}

TEST_F(RuleBindingTest, ProgramsAreSharedUntilTheRuleBaseChanges) {
    {
        // Both sessions are alive at the same time, so equal pointers mean one shared program and
        // not a reused address.
        CRuleSessionRef first = Started("k13", base_);
        CRuleSessionRef second = Started("k13", base_);
        EXPECT_EQ(first.GetSession()->GetActivation()->program.Get(),
                  second.GetSession()->GetActivation()->program.Get());
    }
    EXPECT_EQ(rules_.ImageRequests("k13"), 1);
    rules_.RaiseChangeCount();
    Started("k13", base_);
    // The requests are counted from the beginning: one served the first two sessions, and the
    // raised count caused the second.
    EXPECT_EQ(rules_.ImageRequests("k13"), 2);
}

TEST_F(RuleBindingTest, ARuleBaseOpenedAfreshGetsItsOwnPrograms) {
    RuleAssembler returns;
    returns.Emit("Return");
    RuleAssembler pushes;
    pushes.Emit("PushConstant", {pushes.Value(CAttrValue(1))});
    pushes.Emit("Return");
    {
        MemoryRuleBase first(kLangEnglish, kLangSpanish);
        first.PutImage("main", returns.Image(kRulesetProcedure, "main"));
        CRuleSessionRef session = Session();
        ASSERT_TRUE(session.Start(CScanTokenListRef(), &first, "main", base_, false));
    }
    MemoryRuleBase second(kLangEnglish, kLangSpanish);
    second.PutImage("main", pushes.Image(kRulesetProcedure, "main"));
    CRuleSessionRef session = Session();
    ASSERT_TRUE(session.Start(CScanTokenListRef(), &second, "main", base_, false));
    // The length 4 covers PushConstant with its operand and the Return. The first rule base's
    // program is the Return alone and therefore shorter, so a stale program would show here.
    EXPECT_EQ(session.GetSession()->GetActivation()->program->GetCodeLength(), 4u);
    EXPECT_EQ(second.ImageRequests("main"), 1);
}

TEST_F(RuleBindingTest, AChangeInOnePairReloadsTheOtherPair) {
    MemoryRuleBase french(kLangFrench, kLangGerman);
    RuleAssembler code;
    code.Emit("Return");
    french.PutImage("main", code.Image(kRulesetProcedure, "main"));
    french.RaiseChangeCount(1);
    rules_.RaiseChangeCount(1);
    CRuleSessionRef session = Session();
    ASSERT_TRUE(session.Start(CScanTokenListRef(), &french, "main", base_, false));
    Started("k10", base_);
    // Only the English-Spanish count moves here. Loading "k10" again drops the French program as
    // well, so "main" is requested a second time although its own rule base did not change.
    rules_.RaiseChangeCount(1);
    Started("k10", base_);
    CRuleSessionRef again = Session();
    ASSERT_TRUE(again.Start(CScanTokenListRef(), &french, "main", base_, false));
    EXPECT_EQ(french.ImageRequests("main"), 2);
}

TEST_F(RuleBindingTest, MemoryFailures) {
    // The failed allocation leaves a handle without a session. It still answers calls: it reports
    // the status, refuses to start, and hands out a text on which writes have no effect.
    FailNextHeapAllocations(1);
    CRuleSessionRef none = Session();
    EXPECT_EQ(none.GetStatus(), kStatusOutOfMemory);
    EXPECT_FALSE(none.Start(CScanTokenListRef(), &rules_, "k10", base_, false));
    none.Text() = "written";
    EXPECT_EQ(none.Text().GetLength(), 0u) << "nothing sticks to the shared empty text";

    CRuleSessionRef noActivation = Session();
    CRuleSession* session = noActivation.GetSession();
    // Room for the stages is made beforehand, so that the allocation that fails during Start is
    // not the one for the stages.
    ASSERT_TRUE(session->GrowStages(1));
    FailNextHeapAllocations(1);
    EXPECT_FALSE(noActivation.Start(CScanTokenListRef(), &rules_, "k10", base_, false));
    EXPECT_EQ(session->GetStatus(), kStatusOutOfMemory);
}

TEST_F(RuleBindingTest, GrowStagesKeepsRoomForTwoMore) {
    CRuleSessionRef session = Session();
    // A request for 1 reserves 1 + 2 = 3, so a request for 3 fits without growing. Asking for 4
    // must allocate; when that fails, the capacity drops to 0 and the old room is not kept.
    ASSERT_TRUE(session.GetSession()->GrowStages(1));
    EXPECT_EQ(session.GetSession()->GetStageCapacity(), 3u);
    ASSERT_TRUE(session.GetSession()->GrowStages(3));
    EXPECT_EQ(session.GetSession()->GetStageCapacity(), 3u);
    FailNextHeapAllocations(1);
    EXPECT_FALSE(session.GetSession()->GrowStages(4));
    EXPECT_EQ(session.GetSession()->GetStageCapacity(), 0u);
    EXPECT_EQ(session.GetSession()->GetStatus(), kStatusOutOfMemory);
}

TEST_F(RuleBindingTest, HandlesShareOneSession) {
    CRuleSessionRef first = Session();
    first.Text() = "brk";
    CRuleSessionRef second = first;
    EXPECT_EQ(second.GetSession(), first.GetSession());
    EXPECT_EQ(std::string(second.Text().GetStr()), "brk");
    first.Release();
    EXPECT_EQ(std::string(second.Text().GetStr()), "brk");
    // By now this is the only handle left, so an assignment that released the old session before
    // taking the new one would destroy it.
    second = second;
    EXPECT_NE(second.GetSession(), nullptr);
}

} // namespace
