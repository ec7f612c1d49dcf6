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

// A test that a rule index may answer once a node (CRuleMachine::
// RememberedTest), run by itself: reads its operands from the machine's pc
// on, makes the node it looks at the working node, and answers 0 with its
// answer in `holds`, or the result that ends the call. `test` is its number
// in the rule index, or kNoTest.
using RuleTestRunner = std::int32_t (*)(CRuleMachine& machine, std::uint16_t test, bool& holds);

// The runner of every opcode byte whose instruction is such a test; null for
// the others. Screening asks a rule's first test through it, without the
// push and pop of its handler.
const RuleTestRunner* RuleTestRunners();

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
std::int32_t OpCallKeyedRules(CRuleMachine& m);
std::int32_t OpCallIntrinsic(CRuleMachine& m);

// Tests: each pushes 1 or 0.
std::int32_t OpHasAttr(CRuleMachine& m);
std::int32_t OpIsAttr(CRuleMachine& m);
std::int32_t OpNotHasAttr(CRuleMachine& m);
std::int32_t OpNotIsAttr(CRuleMachine& m);
std::int32_t OpGroupNode(CRuleMachine& m);
std::int32_t OpNotGroupNode(CRuleMachine& m);
std::int32_t OpPunctNode(CRuleMachine& m);
std::int32_t OpNotPunctNode(CRuleMachine& m);
std::int32_t OpGlobalEqual(CRuleMachine& m);
std::int32_t OpNotGlobalEqual(CRuleMachine& m);
std::int32_t OpChildCount(CRuleMachine& m);
std::int32_t OpNotChildCount(CRuleMachine& m);
std::int32_t OpAgreesWith(CRuleMachine& m);
std::int32_t OpNotAgreesWith(CRuleMachine& m);
std::int32_t OpIsParticleOf(CRuleMachine& m);
std::int32_t OpNotIsParticleOf(CRuleMachine& m);
std::int32_t OpNodeExists(CRuleMachine& m);
// The runners of the tests above that a rule index answers once a node.
std::int32_t RunHasAttr(CRuleMachine& m, std::uint16_t test, bool& holds);
std::int32_t RunIsAttr(CRuleMachine& m, std::uint16_t test, bool& holds);
std::int32_t RunNotHasAttr(CRuleMachine& m, std::uint16_t test, bool& holds);
std::int32_t RunNotIsAttr(CRuleMachine& m, std::uint16_t test, bool& holds);
std::int32_t RunGroupNode(CRuleMachine& m, std::uint16_t test, bool& holds);
std::int32_t RunNotGroupNode(CRuleMachine& m, std::uint16_t test, bool& holds);
std::int32_t RunPunctNode(CRuleMachine& m, std::uint16_t test, bool& holds);
std::int32_t RunNotPunctNode(CRuleMachine& m, std::uint16_t test, bool& holds);
std::int32_t RunChildCount(CRuleMachine& m, std::uint16_t test, bool& holds);
std::int32_t RunNotChildCount(CRuleMachine& m, std::uint16_t test, bool& holds);
std::int32_t RunNodeExists(CRuleMachine& m, std::uint16_t test, bool& holds);

// Attribute operations.
std::int32_t OpSetAttr(CRuleMachine& m);
std::int32_t OpExcludeAttr(CRuleMachine& m);
std::int32_t OpSubtractAttr(CRuleMachine& m);
std::int32_t OpGuessAttr(CRuleMachine& m);
std::int32_t OpDisambiguate(CRuleMachine& m);
std::int32_t OpSetSynthAttr(CRuleMachine& m);
std::int32_t OpSetNodeRefAttr(CRuleMachine& m);
std::int32_t OpPushSynthAttr(CRuleMachine& m);
std::int32_t OpPushProdSynth(CRuleMachine& m);
std::int32_t OpPushStringAttr(CRuleMachine& m);
std::int32_t OpChangeWord(CRuleMachine& m);
std::int32_t OpCombineParticle(CRuleMachine& m);

// Building, moving, referencing and deleting nodes.
std::int32_t OpAddGroup(CRuleMachine& m);
std::int32_t OpAddTargetWord(CRuleMachine& m);
std::int32_t OpAddSourceWord(CRuleMachine& m);
std::int32_t OpAddPunctuation(CRuleMachine& m);
std::int32_t OpAddStringNode(CRuleMachine& m);
std::int32_t OpAddAuxNode(CRuleMachine& m);
std::int32_t OpMoveNode(CRuleMachine& m);
std::int32_t OpSetNodeRack(CRuleMachine& m);
std::int32_t OpDefAllGroup(CRuleMachine& m);
std::int32_t OpMoveAllGroup(CRuleMachine& m);
std::int32_t OpDelete(CRuleMachine& m);
std::int32_t OpAddReference(CRuleMachine& m);
std::int32_t OpSetPrimaryRef(CRuleMachine& m);
std::int32_t OpRemoveRef(CRuleMachine& m);
std::int32_t OpRemoveAllRef(CRuleMachine& m);
std::int32_t OpDescendInto(CRuleMachine& m);
std::int32_t OpAscendToParent(CRuleMachine& m);

// Verb-frame instructions.
std::int32_t OpMake(CRuleMachine& m);
std::int32_t OpAddObj(CRuleMachine& m);
std::int32_t OpMatchVerb(CRuleMachine& m);
std::int32_t OpChangeVerb(CRuleMachine& m);
std::int32_t OpParticle(CRuleMachine& m);
std::int32_t OpObj(CRuleMachine& m);
std::int32_t OpRemoveReferenced(CRuleMachine& m);
std::int32_t OpFinishFrameRule(CRuleMachine& m);
std::int32_t OpDeleteObject(CRuleMachine& m);
std::int32_t OpInitFrame(CRuleMachine& m);
std::int32_t OpDeleteParticle(CRuleMachine& m);
std::int32_t OpMatchParticleObject(CRuleMachine& m);
std::int32_t OpAddParticle(CRuleMachine& m);
std::int32_t OpAdv(CRuleMachine& m);
std::int32_t OpMakeAdverb(CRuleMachine& m);
std::int32_t OpGotoVerb(CRuleMachine& m);
