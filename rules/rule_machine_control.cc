// Control flow, the value stack, rule counters, calls and how each ruleset
// kind walks the tree.

#include <utility>

#include "core/message_hook.h"
#include "rules/rule_machine.h"

namespace {

std::int32_t JumpIf(CRuleMachine& m, bool when) {
    std::uint16_t target = 0;
    bool truth = false;
    if (!m.ReadIndex(target) || !m.PopTruth(truth)) {
        return m.Fault();
    }
    if (truth == when) {
        m.pc = target;
    }
    return 0;
}

std::int32_t Compare(CRuleMachine& m, bool equal) {
    CRuleActivation& act = *m.act;
    if (act.depth < 2) {
        return m.Fault();
    }
    CAttrValue& second = act.stack[act.depth - 2];
    const bool same = second.Equals(act.stack[act.depth - 1]);
    second = CAttrValue(same == equal ? 1 : 0);
    --act.depth;
    return 0;
}

// The current cursor takes the trailing cursor's place and the trailing
// cursor steps back behind it.
void Resynchronise(CRuleActivation& act) {
    act.current = act.trailing;
    act.trailing.Prev();
}

// Return in DepthTraverse and VERBFRAME rulesets: on to the next node in
// pre-order, or the end of the activation after the last.
std::int32_t ReturnDepthFirst(CRuleMachine& m) {
    m.act->trailing.Next();
    std::int32_t result = 0;
    if (m.act->trailing.Advance()) {
        m.LowerStepMode(false);
        m.Restart();
    } else {
        m.LowerStepMode(true);
        result = m.EndActivation(false);
    }
    Resynchronise(*m.act);
    return result;
}

// Return in RightReduce and REDUCESETXXX rulesets: one node to the left.
std::int32_t ReturnRightToLeft(CRuleMachine& m) {
    CRuleActivation& act = *m.act;
    if (act.trailing.GetPosition() != CNodeCursor::kOnNode || act.one_position) {
        m.LowerStepMode(true);
        return m.EndActivation(false);
    }
    m.LowerStepMode(false);
    Resynchronise(act);
    m.Restart();
    return 0;
}

// Return in TopTraverse rulesets: on to the next child of the base node.
std::int32_t ReturnTopLevel(CRuleMachine& m) {
    CRuleActivation& act = *m.act;
    act.trailing.Next();
    act.current = act.trailing;
    act.current.Next();
    // Past the last child the cursor stands on no node; so it does when the
    // base node has no children at all, where it never gets past one.
    if (act.current.GetNode().IsEmpty()) {
        m.LowerStepMode(true);
        return m.EndActivation(false);
    }
    m.LowerStepMode(false);
    m.Restart();
    return 0;
}

// RuleSucceed in traversals: the rules start again on the node now at the
// current position, from the rule after the one that succeeded.
void RetryAfter(CRuleMachine& m, std::int32_t firstAllowed) {
    CRuleActivation& act = *m.act;
    act.current = act.trailing;
    act.current.Next();
    m.first_allowed_rule = firstAllowed;
    m.Restart();
    m.LowerStepMode(false);
}

} // namespace

std::int32_t OpJump(CRuleMachine& m) {
    std::uint16_t target = 0;
    if (!m.ReadIndex(target)) {
        return m.Fault();
    }
    m.pc = target;
    return 0;
}

std::int32_t OpJumpIfTrue(CRuleMachine& m) {
    return JumpIf(m, true);
}

std::int32_t OpJumpIfFalse(CRuleMachine& m) {
    return JumpIf(m, false);
}

std::int32_t OpPushConstant(CRuleMachine& m) {
    std::uint16_t index = 0;
    if (!m.ReadIndex(index) || !m.Push(m.program->Constants().Value(index))) {
        return m.Fault();
    }
    return 0;
}

std::int32_t OpPushGlobal(CRuleMachine& m) {
    std::int16_t index = 0;
    if (!m.ReadWord(index) || !m.Push(m.act->GetBaseNode().GetGlobal(index))) {
        return m.Fault();
    }
    return 0;
}

std::int32_t OpSetGlobal(CRuleMachine& m) {
    // Rules cannot assign globals. The value the assignment pushed goes, so
    // that a ruleset assigning a few times does not fill the stack.
    std::int16_t index = 0;
    CAttrValue value;
    if (!m.ReadWord(index) || !m.Pop(value)) {
        return m.Fault();
    }
    ReportMessage("not yet supported");
    return 0;
}

std::int32_t OpCompareEqual(CRuleMachine& m) {
    return Compare(m, true);
}

std::int32_t OpCompareNotEqual(CRuleMachine& m) {
    return Compare(m, false);
}

std::int32_t OpBeginRule(CRuleMachine& m) {
    std::int16_t rule = 0;
    if (!m.ReadWord(rule)) {
        return m.Fault();
    }
    m.current_rule = rule;
    return m.index != nullptr ? m.ScreenRules(rule) : 0;
}

std::int32_t OpPushRuleAllowed(CRuleMachine& m) {
    std::int16_t rule = 0;
    if (!m.ReadWord(rule) || !m.PushTruth(rule >= m.first_allowed_rule)) {
        return m.Fault();
    }
    m.current_rule = rule;
    return 0;
}

std::int32_t OpCall(CRuleMachine& m) {
    std::uint16_t index = 0;
    if (!m.ReadIndex(index)) {
        return m.Fault();
    }
    CRuleSession& session = m.session;
    const CDynString name = m.program->Constants().Value(index).ToText();
    if (name == session.BreakText()) {
        m.SetStepMode(CRuleSession::kStepOne);
    }
    if (m.act->call_depth >= CRuleSession::kCallDepthLimit) {
        return m.Outgrown();
    }
    m.SaveCounters();
    m.first_allowed_rule = 0;
    CRuleActivation* caller = m.act;
    auto* callee = new (std::nothrow) CRuleActivation(
        m.GetRuleBase(), name, caller, caller->trailing.GetContainer(), m.GetRulesetTable());
    if (callee == nullptr) {
        ReportMessage("Out of memory!");
        m.SetStatus(kStatusOutOfMemory);
        return CRuleSession::kEnded;
    }
    if (callee->status != 0) {
        m.SetStatus(std::exchange(callee->status, 0));
        delete callee;
        return CRuleSession::kEnded;
    }
    if (m.program->Kind() == kRulesetReduceSet) {
        callee->trailing = caller->trailing;
        callee->current = caller->trailing;
        callee->current.Next();
        callee->one_position = true;
    }
    m.Enter(callee);
    return 0;
}

std::int32_t OpReturn(CRuleMachine& m) {
    m.first_allowed_rule = 0;
    switch (m.program->Kind()) {
    case kRulesetProcedure:
    case kRulesetKeyed:
        m.LowerStepMode(true);
        return m.EndActivation(false);
    case kRulesetDepthTraverse:
    case kRulesetVerbFrame:
        return ReturnDepthFirst(m);
    case kRulesetRightReduce:
    case kRulesetReduceSet:
        return ReturnRightToLeft(m);
    case kRulesetTopTraverse:
        return ReturnTopLevel(m);
    default:
        // Binding lets no other kind run.
        return m.Fault();
    }
}

std::int32_t OpRuleSucceed(CRuleMachine& m) {
    if (m.StopsAtFirstSuccess()) {
        m.SaveCounters();
        return CRuleSession::kStoppedAtSuccess;
    }
    CRuleActivation& act = *m.act;
    switch (m.program->Kind()) {
    case kRulesetDepthTraverse:
    case kRulesetTopTraverse:
        RetryAfter(m, m.current_rule + 1);
        return 0;
    case kRulesetRightReduce:
        for (CNodeRef& node : act.registers) {
            node.Release();
        }
        if (act.one_position) {
            m.LowerStepMode(false);
            return m.EndActivation(true);
        }
        RetryAfter(m, 0);
        return 0;
    default:
        // The other kinds go on with the next rule.
        return 0;
    }
}
