// What the rule debugger reads of a session between two steps.

#include "rules/instruction_node.h"
#include "rules/rule_activation.h"
#include "rules/rule_session.h"

namespace {

// A value as the trace shows it: its text, and for the numbers 1 and 0
// whether it reads as true.
CDynString StackText(const CAttrValue& value) {
    CDynString text = value.ToText();
    // Only a number gets a suffix, so a value of another kind whose text is 1 is shown bare. The
    // number 1 gives its text and " (True)", the number 7 just its text.
    if (value.GetKind() == CAttrValue::kKindNumber) {
        if (value.GetNumberField() == 1) {
            text.Append(" (True)");
        } else if (value.GetNumberField() == 0) {
            text.Append(" (False)");
        }
    }
    return text;
}

} // namespace

// The tests run from the outside in: a new session, one that is not running or carries a status,
// then a running one without an activation. The activation is read only after all three.
CDynString CRuleSession::TraceLine() const {
    if (state_ == kStateNew) {
        return "At Start";
    }
    if (status_ != 0 || state_ != kStateStarted) {
        return "Finished";
    }
    const CRuleActivation* act = GetActivation();
    if (act == nullptr) {
        return "Error";
    }
    CDynString text = "Ruleset: " + act->name + "        Rule #" +
                      CDynString::FromLong(act->current_rule, 0, 0, ' ');
    // An entry is read only when the depth covers it: stack[1] needs a depth of 2, stack[0]
    // further down a depth of 1.
    if (act->depth >= 2) {
        text.Append("          Stack: ");
        text.Append(StackText(act->stack[1]));
    }
    text.AppendChar('\n');
    text.Append(act->program->Disassemble(act->pc));
    if (act->depth >= 1) {
        text.Append("      ");
        text.Append(StackText(act->stack[0]));
    }
    return text;
}

CDynString CRuleSession::CurrentRulesetName() const {
    const CRuleActivation* act = GetActivation();
    return act != nullptr ? act->name : CDynString();
}

CNodePathRef CRuleSession::CurrentNode() const {
    const CRuleActivation* act = GetActivation();
    return act != nullptr ? start_node_.GetPathTo(act->current.GetNode()) : CNodePathRef();
}

CNodePathRef CRuleSession::InstructionNode() const {
    const CRuleActivation* act = GetActivation();
    if (state_ != kStateStarted || status_ != 0 || act == nullptr) {
        return CNodePathRef();
    }
    const CRuleProgram& program = *act->program.Get();
    std::uint32_t pc = act->pc;
    // The opcode is followed by a length byte and then the path, so both bytes must lie inside the
    // code. With a code length of 10, pc 8 passes and pc 9 gives the empty path.
    if (pc + 1 >= program.GetCodeLength() || !AddressesNodeByPath(program.GetCode()[pc])) {
        return CNodePathRef();
    }
    const std::uint8_t length = program.GetCode()[pc + 1];
    // pc is a local copy: moving it past the two bytes leaves the activation where it stands.
    pc += 2;
    CRulePath path;
    if (!program.ReadPath(pc, path, length)) {
        return CNodePathRef();
    }
    // The path is resolved from the activation's current node, while the result is given from the
    // session's start node, as in CurrentNode.
    return start_node_.GetPathTo(act->current.NodeAtPosition(path.ToPosition()));
}

CDynString CRuleSessionRef::TraceLine() const {
    return session_ != nullptr ? session_->TraceLine() : CDynString();
}

CDynString CRuleSessionRef::CurrentRulesetName() const {
    return session_ != nullptr ? session_->CurrentRulesetName() : CDynString();
}

CNodePathRef CRuleSessionRef::CurrentNode() const {
    return session_ != nullptr ? session_->CurrentNode() : CNodePathRef();
}

CNodePathRef CRuleSessionRef::InstructionNode() const {
    return session_ != nullptr ? session_->InstructionNode() : CNodePathRef();
}

CNodeRef CRuleSessionRef::StartNode() const {
    return session_ != nullptr ? session_->StartNode() : CNodeRef();
}
