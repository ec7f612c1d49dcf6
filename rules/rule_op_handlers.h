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
