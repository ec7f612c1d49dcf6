// The instructions that reach beyond the current program: keyed-rule calls
// and intrinsic procedures.

#include "rules/intrinsics.h"
#include "rules/keyed_calls.h"
#include "rules/rule_machine.h"

// Runs keyed-rule calls and intrinsics, both picked by a word operand. A keyed call saves the
// counters before CallKeyedRules, which may replace m.act; Enter and both reloads then match the
// machine to whichever activation is current.
std::int32_t OpCallKeyedRules(CRuleMachine& m) {
    std::int16_t type = 0;
    if (!m.ReadWord(type)) {
        return m.Fault();
    }
    m.SaveCounters();
    CRuleActivation* caller = m.act;
    CallKeyedRules(m.session, type, &m.act);
    m.Enter(m.act);
    m.first_allowed_rule = m.act->first_allowed_rule;
    m.current_rule = m.act->current_rule;
    // With no new activation there is nothing to break on, so the caller's own name cannot start
    // stepping.
    if (m.act != caller && m.act->name == m.session.BreakText()) {
        m.SetStepMode(CRuleSession::kStepOne);
    }
    return m.session.GetStatus() != 0 ? CRuleSession::kEnded : 0;
}

std::int32_t OpCallIntrinsic(CRuleMachine& m) {
    std::int16_t code = 0;
    if (!m.ReadWord(code)) {
        return m.Fault();
    }
    CallIntrinsic(m.session, m.act->current, code);
    return 0;
}
