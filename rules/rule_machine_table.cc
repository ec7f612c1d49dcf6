// The dispatch table: one handler per opcode byte.

#include <array>

#include "rules/rule_op_handlers.h"

namespace {

std::array<RuleOpHandler, 256> BuildHandlers() {
    std::array<RuleOpHandler, 256> handlers;
    handlers.fill(&OpUnknown);
    return handlers;
}

} // namespace

const RuleOpHandler* RuleOpHandlers() {
    static const std::array<RuleOpHandler, 256> handlers = BuildHandlers();
    return handlers.data();
}
