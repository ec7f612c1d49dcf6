// The dispatch table: one handler per opcode byte.

#include <array>

#include "rulelang/program/opcode_table.h"
#include "rules/rule_op_handlers.h"

namespace {

// Maps an opcode byte to the code that carries it out, through two tables of 256 entries, so that
// a std::uint8_t can index either without a range check. This one runs whole instructions; the
// second holds the tests that ScreenRules, through Ask, can run without the value stack. The fill
// has to come before the assignments, which it would otherwise wipe out, and it leaves OpUnknown
// at each byte that no line below claims, so no entry here is null.
constexpr std::array<RuleOpHandler, 256> BuildHandlers() {
    std::array<RuleOpHandler, 256> handlers{};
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
    handlers[kOpCallKeyedRules] = &OpCallKeyedRules;
    handlers[kOpCallIntrinsic] = &OpCallIntrinsic;
    // Except for NodeExists, the tests come in pairs: the negated form has its own opcode and
    // handler, not a flag among the operands.
    handlers[kOpHasAttr] = &OpHasAttr;
    handlers[kOpIsAttr] = &OpIsAttr;
    handlers[kOpNotHasAttr] = &OpNotHasAttr;
    handlers[kOpNotIsAttr] = &OpNotIsAttr;
    handlers[kOpGroupNode] = &OpGroupNode;
    handlers[kOpNotGroupNode] = &OpNotGroupNode;
    handlers[kOpPunctNode] = &OpPunctNode;
    handlers[kOpNotPunctNode] = &OpNotPunctNode;
    // GlobalEqual, AgreesWith and IsParticleOf, with their negations, have a handler but no test
    // runner, so Ask would run them from this table and pop the answer they push.
    handlers[kOpGlobalEqual] = &OpGlobalEqual;
    handlers[kOpNotGlobalEqual] = &OpNotGlobalEqual;
    handlers[kOpChildCount] = &OpChildCount;
    handlers[kOpNotChildCount] = &OpNotChildCount;
    handlers[kOpAgreesWith] = &OpAgreesWith;
    handlers[kOpNotAgreesWith] = &OpNotAgreesWith;
    handlers[kOpIsParticleOf] = &OpIsParticleOf;
    handlers[kOpNotIsParticleOf] = &OpNotIsParticleOf;
    handlers[kOpNodeExists] = &OpNodeExists;
    handlers[kOpSetAttr] = &OpSetAttr;
    handlers[kOpExcludeAttr] = &OpExcludeAttr;
    handlers[kOpSubtractAttr] = &OpSubtractAttr;
    handlers[kOpGuessAttr] = &OpGuessAttr;
    handlers[kOpDisambiguate] = &OpDisambiguate;
    handlers[kOpSetSynthAttr] = &OpSetSynthAttr;
    handlers[kOpSetNodeRefAttr] = &OpSetNodeRefAttr;
    handlers[kOpPushSynthAttr] = &OpPushSynthAttr;
    handlers[kOpPushProdSynth] = &OpPushProdSynth;
    handlers[kOpPushStringAttr] = &OpPushStringAttr;
    handlers[kOpChangeWord] = &OpChangeWord;
    handlers[kOpCombineParticle] = &OpCombineParticle;
    handlers[kOpAddGroup] = &OpAddGroup;
    handlers[kOpAddTargetWord] = &OpAddTargetWord;
    handlers[kOpAddSourceWord] = &OpAddSourceWord;
    handlers[kOpAddPunctuation] = &OpAddPunctuation;
    handlers[kOpAddStringNode] = &OpAddStringNode;
    handlers[kOpAddAuxNode] = &OpAddAuxNode;
    handlers[kOpMoveNode] = &OpMoveNode;
    handlers[kOpSetNodeRack] = &OpSetNodeRack;
    handlers[kOpDefAllGroup] = &OpDefAllGroup;
    handlers[kOpMoveAllGroup] = &OpMoveAllGroup;
    handlers[kOpDelete] = &OpDelete;
    handlers[kOpAddReference] = &OpAddReference;
    handlers[kOpSetPrimaryRef] = &OpSetPrimaryRef;
    handlers[kOpRemoveRef] = &OpRemoveRef;
    handlers[kOpRemoveAllRef] = &OpRemoveAllRef;
    handlers[kOpDescendInto] = &OpDescendInto;
    handlers[kOpAscendToParent] = &OpAscendToParent;
    // Make and AddObj, like the entries from MatchVerb on, work through act.verb_frame, which
    // OpInitFrame sets and OpFinishFrameRule drops; the order of the lines here says nothing about
    // the order in a program.
    handlers[kOpMake] = &OpMake;
    handlers[kOpAddObj] = &OpAddObj;
    // PushCValue pushes its constant as PushConstant does.
    handlers[kOpPushCValue] = &OpPushConstant;
    handlers[kOpMatchVerb] = &OpMatchVerb;
    handlers[kOpChangeVerb] = &OpChangeVerb;
    handlers[kOpParticle] = &OpParticle;
    handlers[kOpObj] = &OpObj;
    // Does nothing and reads no operand, but needs its entry: without it the byte would go to
    // OpUnknown.
    handlers[kOpRemoveReferenced] = &OpRemoveReferenced;
    handlers[kOpFinishFrameRule] = &OpFinishFrameRule;
    handlers[kOpDeleteObject] = &OpDeleteObject;
    handlers[kOpInitFrame] = &OpInitFrame;
    handlers[kOpDeleteParticle] = &OpDeleteParticle;
    handlers[kOpMatchParticleObject] = &OpMatchParticleObject;
    handlers[kOpAddParticle] = &OpAddParticle;
    handlers[kOpAdv] = &OpAdv;
    handlers[kOpMakeAdverb] = &OpMakeAdverb;
    handlers[kOpGotoVerb] = &OpGotoVerb;
    return handlers;
}

// The empty braces make each entry null, and null has a meaning: Ask then sets asking_, runs the
// opcode's handler and pops the answer. A runner instead gives its answer through the bool it is
// passed and must leave the stack alone, since Ask pops nothing after it. It starts with pc just
// past the opcode byte, as a handler does.
constexpr std::array<RuleTestRunner, 256> BuildTestRunners() {
    std::array<RuleTestRunner, 256> runners{};
    // Ask answers these four from a node's entries when it has a reading of them and comes here
    // otherwise, so both ways must agree.
    runners[kOpHasAttr] = &RunHasAttr;
    runners[kOpIsAttr] = &RunIsAttr;
    runners[kOpNotHasAttr] = &RunNotHasAttr;
    runners[kOpNotIsAttr] = &RunNotIsAttr;
    runners[kOpGroupNode] = &RunGroupNode;
    runners[kOpNotGroupNode] = &RunNotGroupNode;
    runners[kOpPunctNode] = &RunPunctNode;
    runners[kOpNotPunctNode] = &RunNotPunctNode;
    runners[kOpChildCount] = &RunChildCount;
    runners[kOpNotChildCount] = &RunNotChildCount;
    runners[kOpNodeExists] = &RunNodeExists;
    return runners;
}

// Both tables are made by the compiler: the interpreter reads them at every
// step and screening at every test it asks, without a guard.
constexpr std::array<RuleOpHandler, 256> kHandlers = BuildHandlers();
constexpr std::array<RuleTestRunner, 256> kTestRunners = BuildTestRunners();

} // namespace

// The entries are never null, so callers may call through them unchecked.
const RuleOpHandler* RuleOpHandlers() {
    return kHandlers.data();
}

// Unlike the handlers, an entry may be null and has to be tested before the call.
const RuleTestRunner* RuleTestRunners() {
    return kTestRunners.data();
}
