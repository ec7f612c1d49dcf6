/*
 * Runs compiled rule programs: Execute builds a machine for the activation in the caller's slot,
 * and the loop fetches opcodes and hands each to its handler until one answers a result other than
 * 0. The machine works on its own copies of the program counter and rule counters, which go back
 * to the activation only through SaveCounters. When an activation ends, the machine carries on in
 * its caller within the same loop, so one call may run through several activations.
 */
#include "rules/rule_machine.h"

#include <algorithm>
#include <utility>

#include "core/message_hook.h"
#include "core/work_stop.h"

namespace {

// The progress callback runs when the step count has none of these bits:
// at 512 and 2048 modulo 2048.
constexpr std::uint32_t kProgressMask = 0x5FF;
// So the count is looked at only when it is a multiple of this.
constexpr std::uint32_t kProgressStride = 0x200;
// Each bit below the stride must be in the mask, or the callback could come due at a count the
// loop never looks at.
static_assert((kProgressMask & (kProgressStride - 1)) == kProgressStride - 1);

} // namespace

std::int32_t OpUnknown(CRuleMachine& m) {
    return m.Fault();
}

std::int32_t CRuleSession::Execute(CRuleActivation** slot) {
    if (slot == nullptr || *slot == nullptr) {
        status_ = kStatusNoActivation;
        return kEnded;
    }
    // A status left by an earlier run keeps the session from running again.
    if (status_ != 0 || (*slot)->program.IsEmpty()) {
        return kEnded;
    }
    CRuleMachine machine(*this, *slot);
    // The loop may delete the activation it was given and go on in its caller, so the slot has to
    // be refilled from the machine afterwards.
    const std::int32_t result = machine.Loop();
    *slot = machine.act;
    return result;
}

CRuleMachine::CRuleMachine(CRuleSession& runSession, CRuleActivation* activation)
    : session(runSession), act(activation), first_allowed_rule(activation->first_allowed_rule),
      current_rule(activation->current_rule) {
    Enter(activation);
}

// Has to run whenever the activation changes, as the code pointer, length and index are cached
// from its program. Remembered answers are dropped because tests are numbered per program. The
// rule counters are not loaded here.
void CRuleMachine::Enter(CRuleActivation* activation) {
    act = activation;
    program = activation->program.Get();
    code = program->GetCode();
    code_length = program->GetCodeLength();
    pc = activation->pc;
    const CRuleIndex& rules = program->Index();
    index = rules.IsEmpty() || session.run_mode_ == CRuleSession::kRunDebug ? nullptr : &rules;
    Forget();
}

std::int32_t CRuleMachine::Loop() {
    return session.run_mode_ == CRuleSession::kRunDebug ? Run<true>() : Run<false>();
}

template <bool kDebugging> std::int32_t CRuleMachine::Run() {
    const RuleOpHandler* handlers = RuleOpHandlers();
    // Counts over the whole call, across every activation it enters, and starts afresh with the
    // next Execute.
    std::uint32_t steps = 0;
    // The step count at which the limit, the process's stop request and the
    // progress callback are next looked at: the limit, or the step before
    // the next stride.
    std::uint32_t due = 0;
    bool executed = false;
    for (;;) {
        // One comparison per instruction stands in for three checks. At step 0 due becomes 511; at
        // step 511 the count plus 1 is 512, so the callback runs and due moves to 1023, where 1024
        // has a mask bit and it does not.
        if (steps == due) {
            if (steps >= CRuleSession::kStepLimit) {
                session.status_ = CRuleSession::kStatusStepLimit;
                ReportMessage("Engine could not finish translation of sentence");
                return CRuleSession::kEnded;
            }
            if (IsWorkStopRequested()) {
                session.status_ = CRuleSession::kStatusStopped;
                return CRuleSession::kEnded;
            }
            if (((steps + 1) & kProgressMask) == 0 && session.progress_ != nullptr) {
                session.progress_(session.progress_argument_);
            }
            due = std::min(CRuleSession::kStepLimit, (steps + 1) | (kProgressStride - 1));
        }
        ++steps;
        // `executed` lets a resumed call run at least one instruction before pausing again;
        // otherwise single stepping would never advance.
        if (kDebugging && executed && session.step_mode_ == CRuleSession::kStepOne) {
            SaveCounters();
            return CRuleSession::kPaused;
        }
        if (pc >= code_length) {
            return Fault();
        }
        executed = true;
        // pc is already past the opcode when the handler runs, so operands start at pc and the
        // opcode itself lies at pc - 1.
        const std::int32_t result = handlers[code[pc++]](*this);
        if (result != 0) {
            return result;
        }
    }
}

bool CRuleMachine::Push(const CAttrValue& value) {
    if (act->depth >= CRuleActivation::kStackSize) {
        return false;
    }
    act->stack[act->depth++] = value;
    return true;
}

bool CRuleMachine::Pop(CAttrValue& value) {
    if (act->depth == 0) {
        return false;
    }
    value = act->stack[--act->depth];
    return true;
}

std::int32_t CRuleMachine::Fault() {
    session.status_ = CRuleSession::kStatusBadInstruction;
    return CRuleSession::kEnded;
}

std::int32_t CRuleMachine::Outgrown() {
    session.status_ = CRuleSession::kStatusOutgrown;
    return CRuleSession::kEnded;
}

void CRuleMachine::LowerStepMode(bool alsoStepOut) {
    const std::int32_t mode = session.step_mode_;
    if (mode == CRuleSession::kStepOver || (alsoStepOut && mode == CRuleSession::kStepOut)) {
        session.step_mode_ = CRuleSession::kStepOne;
    }
}

void CRuleMachine::Restart() {
    pc = program->LoopStart();
    act->depth = 0;
    // Remembered answers hold only between two starts of the rules, as the tree may have changed
    // since.
    Forget();
}

void CRuleMachine::SaveCounters() {
    act->pc = pc;
    act->first_allowed_rule = first_allowed_rule;
    act->current_rule = current_rule;
}

std::int32_t CRuleMachine::EndActivation(bool callerRestarts) {
    CRuleActivation* caller = act->caller;
    if (caller == nullptr) {
        return CRuleSession::kEnded;
    }
    // act moves to the caller before the finished activation is deleted. Enter then resumes at the
    // caller's saved pc, and must come before Restart, which takes the loop start from the program
    // Enter sets.
    delete std::exchange(act, caller);
    Enter(caller);
    first_allowed_rule = 0;
    if (callerRestarts) {
        Restart();
    }
    return 0;
}
