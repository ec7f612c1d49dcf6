#include "rulelang/compiler/rule_compile_state.h"

CRuleCompileState& RuleCompileState() {
    static CRuleCompileState state;
    return state;
}
