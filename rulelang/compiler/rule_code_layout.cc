// The layouts of the code of whole rulesets and rules.

#include "core/message_hook.h"
#include "rulelang/compiler/rule_code_buffer.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// Numbers the alternatives of every condition that any compilation of the
// process generates, so that "PatternFail_" labels never repeat.
std::uint32_t& PatternCounter() {
    // The counter lives as long as the process and is returned by reference, so GeneratePatterns
    // reads and advances the same number.
    static std::uint32_t counter = 0;
    return counter;
}

// Whether `opcode` is an action that names a pattern node by its number.
bool NamesNode(std::uint8_t opcode) {
    // GenerateRulePrologue refuses a rule when one of these actions has a path that is not among
    // the paths of its tests. MoveAllGroup is not listed, because the prologue gives it its own
    // DefAllGroup with the path written out.
    switch (opcode) {
    case kOpMoveNode:
    case kOpAddReference:
    case kOpSetPrimaryRef:
    case kOpRemoveRef:
    case kOpRemoveAllRef:
    case kOpPushProdSynth:
    case kOpSetNodeRefAttr:
    case kOpAddAuxNode:
        return true;
    default:
        return false;
    }
}

} // namespace

void CRuleCodeBuffer::Generate(const CRuleIntermediate& intermediate) {
    // An error raised in one rule ends the loop before the next. The index i numbers the labels
    // and the BeginRule operand, while SourceNumber() is used just for the failure text.
    for (std::uint32_t i = 0; i < intermediate.RuleCount() && GetError() == 0; ++i) {
        const CRuleIntermediateRule rule = intermediate.RuleAt(i);
        GenerateRule(rule, i);
        NoteCodeTooLong(rule.SourceNumber(), rule.SourceLine());
    }
    EmitByte(kOpReturn);
}

void CRuleCodeBuffer::GenerateRule(const CRuleIntermediateRule& rule, std::uint32_t n) {
    EmitByte(kOpBeginRule);
    EmitWord(static_cast<std::uint16_t>(n));
    DefineLabel(RuleLabel("Rule_", n));
    GeneratePatterns(rule.Condition(), n);
    // Reached when the last alternative fails, since its PatternFail label stands right here. A
    // condition without alternatives comes here at once, so its actions are never entered.
    EmitBranch(kOpJump, RuleLabel("RuleDone_", n));
    DefineLabel(RuleLabel("RuleProduction_", n));
    GenerateRulePrologue(rule.Condition(), rule.Actions(), n);
    GenerateActions(rule.Actions());
    EmitByte(kOpRuleSucceed);
    DefineLabel(RuleLabel("RuleDone_", n));
}

void CRuleCodeBuffer::GeneratePatterns(const CRuleTupleSetListRef& condition, std::uint32_t n) {
    for (std::uint32_t a = 0; a < condition.Count(); ++a) {
        const CRuleTupleSetRef tests = condition.GetAt(a);
        // The failure jumps of this alternative's tests and the label placed below must use the
        // same k, so the counter moves on after the label. With the counter at 7, a condition of
        // two alternatives places PatternFail_7, where the second alternative starts, and
        // PatternFail_8; the next rule begins with 9.
        const std::uint32_t k = PatternCounter();
        for (std::uint32_t t = 0; t < tests.Count(); ++t) {
            EmitTuple(tests.GetAt(t), true, k, true);
        }
        EmitByte(kOpPushRuleAllowed);
        EmitWord(static_cast<std::uint16_t>(n));
        // A refusal leaves the whole rule: the remaining alternatives are not tried.
        EmitBranch(kOpJumpIfFalse, RuleLabel("RuleDone_", n));
        EmitBranch(kOpJump, RuleLabel("RuleProduction_", n));
        DefineLabel(RuleLabel("PatternFail_", k));
        ++PatternCounter();
    }
}

void CRuleCodeBuffer::GenerateRulePrologue(const CRuleTupleSetListRef& condition,
                                           const CRuleTupleSetRef& actions, std::uint32_t n) {
    for (std::uint32_t i = 0; i < actions.Count(); ++i) {
        const CRuleTupleRef action = actions.GetAt(i);
        if (action.Opcode() == kOpMoveAllGroup) {
            EmitByte(kOpDefAllGroup);
            EmitPath(action.Path());
            EmitByte(0);
        }
    }

    // The set is a member because the actions generated after the prologue take their node numbers
    // from it. It is emptied here so that each rule starts its own numbering.
    node_paths_.Clear();
    for (std::uint32_t a = 0; a < condition.Count(); ++a) {
        const CRuleTupleSetRef tests = condition.GetAt(a);
        for (std::uint32_t t = 0; t < tests.Count(); ++t) {
            // Every alternative jumps to the same RuleProduction label, so the paths of all of
            // them share one numbering, whichever one matched.
            node_paths_.Add(tests.GetAt(t).Path(), 0);
        }
    }
    // A node's number is its position in the sorted set, so sorting comes before the numbers are
    // written or used.
    node_paths_.Sort();
    if (node_paths_.GetStatus() != 0) {
        SetError(kStatusOutOfMemory);
        return;
    }
    // A node number is a register of the interpreter: one beyond its bank,
    // or the 255 of a node that is not numbered, would leave the action
    // without its node.
    if (node_paths_.Count() > kNodeRegisterCount) {
        // Exactly 32 nodes still fit, as numbers 0 to 31; the 33rd fails the rule.
        FailRule(kErrorTooMany, n,
                 CDynString("its tests name more than ") +
                     CDynString::FromULong(kNodeRegisterCount, 0, 0, ' ') + " nodes");
        return;
    }
    for (std::uint32_t i = 0; i < actions.Count(); ++i) {
        const CRuleTupleRef action = actions.GetAt(i);
        if (NamesNode(action.Opcode()) && !node_paths_.Contains(action.Path())) {
            FailRule(kErrorNodeNotTested, n,
                     CDynString("an action names node ") + action.Path().ToText() +
                         ", which no test of the rule names");
            return;
        }
    }

    // The test reads i before lowering it, so three paths give 2, 1, 0 and an empty set gives no
    // pass, without the unsigned index wrapping inside the loop.
    for (std::uint32_t i = node_paths_.Count(); i-- > 0;) {
        EmitByte(kOpSetNodeRack);
        EmitPath(node_paths_.GetAt(i));
        EmitByte(static_cast<std::uint8_t>(i));
    }
}

void CRuleCodeBuffer::FailRule(std::int32_t error, std::uint32_t n, const CDynString& what) {
    SetError(error);
    // The number in the message is the rule's index from 0, not its source number. The joined text
    // is a temporary that lives until ReportMessage returns.
    ReportMessage((RuleLabel("Rule ", n) + ": " + what).GetStr());
}

// Called after each rule, so the rule passed in is the one during which the code went over the
// limit. A text already set is kept.
void CRuleCodeBuffer::NoteCodeTooLong(std::uint32_t ruleNumber, std::int32_t line) {
    // Only the code's own limit drops the code with error 3050: the lists'
    // limits and the rule errors keep it.
    if (GetError() != kErrorCodeTooLong || GetCodeLength() != 0 || failure_text_.GetLength() != 0) {
        return;
    }
    // Rule number 12 gives "at rule 12 the ruleset's compiled code passes ..."; with 0 the text
    // starts at "the ruleset's".
    failure_text_ =
        (ruleNumber != 0 ? RuleLabel("at rule ", ruleNumber) + " " : CDynString()) +
        "the ruleset's compiled code passes " + CDynString::FromULong(kMaxCodeLength, 0, 0, ' ') +
        " bytes, the most a compiled ruleset holds; move some of its rules into a ruleset of "
        "their own, or give its rules fewer alternatives (every \"||\" and every optional "
        "node multiplies the code of its rule)";
    failure_line_ = line;
}

void CRuleCodeBuffer::GenerateActions(const CRuleTupleSetRef& actions) {
    for (std::uint32_t i = 0; i < actions.Count(); ++i) {
        // No failure jump is asked for, so the 0 stands in for a pattern number that actions do
        // not have.
        EmitTuple(actions.GetAt(i), false, 0, false);
    }
}

void CRuleCodeBuffer::GenerateActionsThenReturn(const CRuleTupleSetRef& actions) {
    GenerateActions(actions);
    EmitByte(kOpReturn);
}

void CRuleCodeBuffer::GenerateVerbFrame(const CRuleIntermediate& intermediate) {
    // Only a clause runs the frame rules: any other node returns at once.
    EmitByte(kOpGroupNode);
    // A path of length 0, which is the current node.
    EmitByte(0);
    EmitWord(0);
    EmitWord(kNodeStatement);
    EmitBranch(kOpJumpIfTrue, "SkipReturn");
    EmitByte(kOpReturn);
    DefineLabel("SkipReturn");
    EmitByte(kOpInitFrame);
    for (std::uint32_t i = 0; i < intermediate.RuleCount() && GetError() == 0; ++i) {
        const CRuleIntermediateRule rule = intermediate.RuleAt(i);
        GenerateVerbFrameRule(rule, i);
        NoteCodeTooLong(rule.SourceNumber(), rule.SourceLine());
    }
    EmitByte(kOpReturn);
}

void CRuleCodeBuffer::GenerateVerbFrameRule(const CRuleIntermediateRule& rule, std::uint32_t n) {
    // The preparation can change both the tests and the actions, so both are generated from this
    // copy and the caller's rule is left as given.
    CRuleIntermediateRule prepared = rule;
    PrepareVerbFrameRule(prepared);
    DefineLabel(RuleLabel("Rule_", n));
    GeneratePatterns(prepared.Condition(), n);
    EmitBranch(kOpJump, RuleLabel("RuleDone_", n));
    DefineLabel(RuleLabel("RuleProduction_", n));
    EmitByte(kOpRemoveReferenced);
    GenerateActions(prepared.Actions());
    EmitByte(kOpFinishFrameRule);
    // The first rule that matches and is allowed ends the program here; the others jump past this
    // to RuleDone and so on to the next rule.
    EmitByte(kOpReturn);
    DefineLabel(RuleLabel("RuleDone_", n));
}

// One particle test in any alternative changes the whole rule, including alternatives that test no
// particle. Without one the rule stays as it is.
void CRuleCodeBuffer::PrepareVerbFrameRule(CRuleIntermediateRule& rule) const {
    CRuleTupleSetListRef condition = rule.Condition();
    bool particle = false;
    for (std::uint32_t a = 0; a < condition.Count() && !particle; ++a) {
        const CRuleTupleSetRef tests = condition.GetAt(a);
        for (std::uint32_t t = 0; t < tests.Count() && !particle; ++t) {
            particle = tests.GetAt(t).Opcode() == kOpParticle;
        }
    }
    if (!particle) {
        return;
    }

    CRuleTupleRef deleteParticle;
    deleteParticle.SetOpcode(kOpDeleteParticle);
    // A new list is built because DeleteParticle has to stand before the rule's own actions.
    CRuleTupleSetRef actions;
    actions.Append(deleteParticle);
    actions.AppendAll(rule.Actions());
    rule.SetActions(actions);

    // The direct object of a particle verb is the object that the particle
    // may stand after.
    for (std::uint32_t a = 0; a < condition.Count(); ++a) {
        CRuleTupleSetRef tests = condition.GetAt(a);
        for (std::uint32_t t = 0; t < tests.Count(); ++t) {
            CRuleTupleRef test = tests.GetAt(t);
            const CAttrValue value = test.Value(Constants());
            // The kind is checked before the value is read as a number, so an Obj test with
            // another kind of value keeps its opcode.
            if (test.Opcode() == kOpObj && value.GetKind() == CAttrValue::kKindNumber &&
                value.AsNumber() == kValueSxDirect) {
                test.SetOpcode(kOpMatchParticleObject);
                // The changed test is stored back into its set, the set into the condition and the
                // condition into the rule; leaving out a step could lose the change.
                tests.SetAt(t, test);
            }
        }
        condition.SetAt(a, tests);
    }
    rule.SetCondition(condition);
}
