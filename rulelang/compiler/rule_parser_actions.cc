/*
 * Routes each reduction by production number to the handler of its group, and gives the handlers
 * their shared error exit and access to the constants.
 */
#include "rulelang/compiler/rule_parser_actions.h"

#include "rulelang/compiler/rule_compile_state.h"
#include "rulelang/program/rule_tokens.h"

CRuleParserActions& RuleParserActions() {
    static CRuleParserActions actions;
    return actions;
}

std::int32_t CRuleParserActions::Reduce(std::int32_t production, RuleRightSide s,
                                        CRuleSemValue& result, std::int32_t state) {
    // Stored before dispatch because Fail reads it for the message.
    state_ = state;
    // The tests depend on their order: 29 and 34 to 40 leave here, so the later bound of 54 stands
    // for 41 to 53 only. Likewise 96 reaches AccessPathAction, while 97 to 114 have already gone
    // to TestAction.
    if (production <= 8 || production == 29 || (production >= 34 && production <= 40)) {
        return ProcedureAction(production, s, result);
    }
    if (production < 29) {
        FrameAction(production, s, result);
        return 0;
    }
    if (production < 34) {
        CallAction(production, s, result);
        return 0;
    }
    if (production < 54) {
        return PatternAction(production, s, result);
    }
    if (production < 70 || (production >= 97 && production < 115)) {
        TestAction(production, s, result);
        return 0;
    }
    if (production < 97) {
        AccessPathAction(production, s, result);
        return 0;
    }
    if (production < 142) {
        return ProductionAction(production, s, result);
    }
    return NodeAction(production, s, result);
}

void CRuleParserActions::Shifted(std::int32_t token, const CRuleSemValue& top) {
    if (token == T_ELSE) {
        StartElseBranch(top);
    }
}

// The 1 travels back through Reduce and ends the parse.
std::int32_t CRuleParserActions::Fail(const CDynString& text) {
    RecordFirstError(text, state_);
    return 1;
}

// Fetched anew on each call, since the context is replaced after every procedure.
CRuleConstTable& CRuleParserActions::Constants() {
    return RuleCompileState().context->constants;
}
