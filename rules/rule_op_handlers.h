#pragma once

// The instruction handlers of the interpreter, apart from the machine they
// work on, so that the dispatch table can be built beside the opcode names
// (rulelang/program/opcode_table.h) without the object model's headers.

#include <cstdint>

class CRuleMachine;

// One instruction: reads its operands from the machine's pc on, and answers
// 0 to go on with the next instruction or the result that ends the call
// (CRuleSession::RunResult).
using RuleOpHandler = std::int32_t (*)(CRuleMachine& machine);

// The handler of every opcode byte; opcodes without an instruction fault.
const RuleOpHandler* RuleOpHandlers();

// Ends the run with status 5: the opcode is no instruction.
std::int32_t OpUnknown(CRuleMachine& m);

// Control instructions.
std::int32_t OpJump(CRuleMachine& m);
std::int32_t OpJumpIfTrue(CRuleMachine& m);
std::int32_t OpJumpIfFalse(CRuleMachine& m);
std::int32_t OpPushConstant(CRuleMachine& m);
std::int32_t OpPushGlobal(CRuleMachine& m);
std::int32_t OpSetGlobal(CRuleMachine& m);
std::int32_t OpCompareEqual(CRuleMachine& m);
std::int32_t OpCompareNotEqual(CRuleMachine& m);
std::int32_t OpBeginRule(CRuleMachine& m);
std::int32_t OpPushRuleAllowed(CRuleMachine& m);
std::int32_t OpCall(CRuleMachine& m);
std::int32_t OpReturn(CRuleMachine& m);
std::int32_t OpRuleSucceed(CRuleMachine& m);
