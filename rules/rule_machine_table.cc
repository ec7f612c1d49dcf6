// The dispatch table: one handler per opcode byte.

#include <array>

#include "rulelang/program/opcode_table.h"
#include "rules/rule_op_handlers.h"

namespace {

std::array<RuleOpHandler, 256> BuildHandlers() {
    std::array<RuleOpHandler, 256> handlers;
    handlers.fill(&OpUnknown);
    handlers[kOpJump] = &OpJump;
    handlers[kOpJumpIfTrue] = &OpJumpIfTrue;
    handlers[kOpJumpIfFalse] = &OpJumpIfFalse;
    handlers[kOpPushConstant] = &OpPushConstant;
    handlers[kOpPushGlobal] = &OpPushGlobal;
    handlers[kOpSetGlobal] = &OpSetGlobal;
    handlers[kOpCompareEqual] = &OpCompareEqual;
    handlers[kOpCompareNotEqual] = &OpCompareNotEqual;
    handlers[kOpBeginRule] = &OpBeginRule;
    handlers[kOpPushRuleAllowed] = &OpPushRuleAllowed;
    handlers[kOpCall] = &OpCall;
    handlers[kOpReturn] = &OpReturn;
    handlers[kOpRuleSucceed] = &OpRuleSucceed;
    return handlers;
}

} // namespace

const RuleOpHandler* RuleOpHandlers() {
    static const std::array<RuleOpHandler, 256> handlers = BuildHandlers();
    return handlers.data();
}
