// The bytes of each kind of tuple.

#include "rulelang/compiler/rule_code_buffer.h"
#include "rulelang/program/opcode_table.h"

namespace {

// Negative operands keep their bit pattern: -1 is emitted as 0xFFFF, and casting the word back to
// a signed 16-bit number gives -1 again.
std::uint16_t Word(std::int16_t operand) {
    return static_cast<std::uint16_t>(operand);
}

} // namespace

// Writes the length first, so that a reader knows where the path ends: path 1.2 becomes the bytes
// 2, 1, 2. The length has one byte, which limits a path to 255 steps.
void CRuleCodeBuffer::EmitPath(const CRulePath& path) {
    EmitByte(static_cast<std::uint8_t>(path.GetLength()));
    for (std::uint32_t i = 0; i < path.GetLength(); ++i) {
        EmitByte(path.GetStep(i));
    }
}

// Outside a pattern the path is replaced by one of length 0. The field stays in place, so an
// instruction has the same layout in patterns and in actions.
void CRuleCodeBuffer::EmitNodePath(const CRuleTupleRef& tuple, bool inPattern) {
    if (inPattern) {
        EmitPath(tuple.Path());
    } else {
        EmitByte(0);
    }
}

// The byte is the path's index in node_paths_, not the path itself, so that table must hold the
// rule's nodes before its actions are emitted.
void CRuleCodeBuffer::EmitNodeNumber(const CRuleTupleRef& tuple) {
    // The prologue has checked that a rule's actions name numbered nodes
    // only; 0xFFFF (not numbered) would come out as 255.
    EmitByte(static_cast<std::uint8_t>(node_paths_.IndexOf(tuple.Path())));
}

// Each case fixes the order of an instruction's operands. A case that ends in break goes on to the
// failure jump at the end, while one that returns skips it. `k` serves only to name that jump's
// label; a caller that emits its own branch, as the listing generator does, passes false for
// `withFailureJump`.
void CRuleCodeBuffer::EmitTuple(const CRuleTupleRef& tuple, bool inPattern, std::uint32_t k,
                                bool withFailureJump) {
    const std::uint8_t opcode = tuple.Opcode();
    const std::uint16_t acc = tuple.AccessPathIndex();
    const std::uint16_t value = tuple.ValueIndex();
    const std::uint16_t a = Word(tuple.OperandA());
    const std::uint16_t b = Word(tuple.OperandB());
    // Set by the cases whose result the jump at the end may test.
    bool test = false;

    switch (opcode) {
    case kOpHasAttr:
    case kOpIsAttr:
    case kOpNotHasAttr:
    case kOpNotIsAttr:
        EmitByte(opcode);
        EmitNodePath(tuple, inPattern);
        // The four words keep this order for all four opcodes. With path 1.2 in a pattern the
        // instruction takes 1 + 3 + 8 = 12 bytes, in an action 1 + 1 + 8 = 10.
        EmitWord(acc);
        EmitWord(a);
        EmitWord(value);
        EmitWord(b);
        test = true;
        break;
    case kOpSetAttr:
    case kOpExcludeAttr:
    case kOpSubtractAttr:
    case kOpGuessAttr:
        // Returning before the opcode is written leaves no trace of these tuples in the pattern
        // code.
        if (inPattern) {
            return;
        }
        EmitByte(opcode);
        EmitWord(acc);
        EmitWord(a);
        EmitWord(value);
        EmitWord(b);
        // The third operand makes this instruction 11 bytes long, against 9 for the other three.
        if (opcode == kOpGuessAttr) {
            EmitWord(Word(tuple.OperandC()));
        }
        break;
    case kOpGroupNode:
    case kOpPunctNode:
    case kOpNotGroupNode:
    case kOpNotPunctNode:
        EmitByte(opcode);
        EmitNodePath(tuple, inPattern);
        EmitWord(acc);
        EmitWord(a);
        test = true;
        break;
    case kOpGlobalEqual:
    case kOpNotGlobalEqual:
        EmitByte(opcode);
        EmitWord(a);
        EmitWord(value);
        test = true;
        break;
    case kOpChildCount:
    case kOpNotChildCount:
        EmitByte(opcode);
        EmitNodePath(tuple, inPattern);
        EmitWord(a);
        test = true;
        break;
    // These tests have no instruction of their own here. They become three: push the attribute,
    // push the constant, compare. In an action kOpNotSynthEquals takes 6 + 3 + 1 = 10 bytes.
    case kOpSynthEquals:
    case kOpNotSynthEquals:
    case kOpStringAttrEqual:
    case kOpNotStringAttrEqual: {
        // The attribute's value (for a string, operand B names which one)
        // against the constant.
        const bool string = opcode == kOpStringAttrEqual || opcode == kOpNotStringAttrEqual;
        EmitByte(string ? kOpPushStringAttr : kOpPushSynthAttr);
        EmitNodePath(tuple, inPattern);
        EmitWord(acc);
        EmitWord(a);
        if (string) {
            EmitWord(b);
        }
        EmitByte(kOpPushConstant);
        EmitWord(value);
        // The negation lies in the comparison alone; what is pushed is the same for a test and its
        // negated form.
        const bool equal = opcode == kOpSynthEquals || opcode == kOpStringAttrEqual;
        EmitByte(equal ? kOpCompareEqual : kOpCompareNotEqual);
        test = true;
        break;
    }
    // Both paths are written in full even outside a pattern, unlike those that go through
    // EmitNodePath. Their length bytes keep them apart.
    case kOpAgreesWith:
    case kOpNotAgreesWith:
        EmitByte(opcode);
        EmitPath(tuple.Path());
        EmitPath(tuple.TargetPath());
        EmitWord(a);
        EmitWord(b);
        test = true;
        break;
    case kOpIsParticleOf:
    case kOpNotIsParticleOf:
        EmitByte(opcode);
        EmitPath(tuple.Path());
        EmitPath(tuple.TargetPath());
        test = true;
        break;
    case kOpMake:
    case kOpAddObj:
    case kOpPushCValue:
    case kOpChangeVerb:
    case kOpDeleteObject:
    case kOpAddParticle:
    case kOpMakeAdverb:
    case kOpPushConstant:
    case kOpCall:
        EmitByte(opcode);
        EmitWord(value);
        break;
    case kOpMatchVerb:
    case kOpParticle:
    case kOpObj:
    case kOpMatchParticleObject:
    case kOpAdv:
        // Verb-frame actions that the frame's conditions use as tests.
        EmitByte(opcode);
        EmitWord(value);
        test = true;
        break;
    case kOpRemoveReferenced:
    case kOpFinishFrameRule:
    case kOpDeleteParticle:
    case kOpGotoVerb:
    case kOpDescendInto:
    case kOpAscendToParent:
    case kOpDelete:
    case kOpAddStringNode:
        EmitByte(opcode);
        break;
    // The zero path length and zero word fill the fields that the comparisons above write for the
    // same opcode, so its layout does not depend on where it comes from.
    case kOpPushSynthAttr:
        // Of the current node, with no access path.
        EmitByte(opcode);
        EmitByte(0);
        EmitWord(0);
        EmitWord(a);
        break;
    case kOpPushStringAttr:
        EmitByte(opcode);
        EmitByte(0);
        EmitWord(0);
        EmitWord(a);
        // This last word is the value index here; the string comparisons above take it from
        // operand B.
        EmitWord(value);
        break;
    case kOpAddGroup:
    case kOpAddTargetWord:
    case kOpAddSourceWord:
    case kOpAddPunctuation:
    case kOpSetGlobal:
    case kOpPushGlobal:
    case kOpCallIntrinsic:
    case kOpCallKeyedRules:
        EmitByte(opcode);
        EmitWord(a);
        break;
    case kOpMoveNode:
    case kOpAddReference:
    case kOpSetPrimaryRef:
    case kOpRemoveRef:
        EmitByte(opcode);
        EmitNodeNumber(tuple);
        break;
    case kOpSetSynthAttr:
        EmitByte(opcode);
        EmitWord(acc);
        EmitWord(a);
        break;
    // The target is a label name held as a constant. Jump and label meet by that text, so
    // kOpPlaceLabel must use the same one.
    case kOpJump:
    case kOpJumpIfTrue:
    case kOpJumpIfFalse:
        EmitBranch(opcode, tuple.Value(Constants()).ToText());
        break;
    // A label is a position in the code, so no opcode is written for it.
    case kOpPlaceLabel:
        DefineLabel(tuple.Value(Constants()).ToText());
        return;
    case kOpMoveAllGroup:
        EmitByte(opcode);
        EmitByte(0);
        break;
    case kOpRemoveAllRef:
    case kOpAddAuxNode:
        EmitByte(opcode);
        EmitNodeNumber(tuple);
        // Only the low byte of the operand is kept: 256 would come out as 0 and -1 as 255.
        EmitByte(static_cast<std::uint8_t>(a));
        break;
    case kOpDisambiguate:
    case kOpChangeWord:
    case kOpCombineParticle:
        // As with the attribute edits, nothing is emitted for these in a pattern.
        if (inPattern) {
            return;
        }
        EmitByte(opcode);
        EmitWord(acc);
        break;
    case kOpPushProdSynth:
    case kOpSetNodeRefAttr:
        EmitByte(opcode);
        EmitNodeNumber(tuple);
        EmitWord(acc);
        EmitWord(a);
        break;
    // Nothing is written and no error is set, so a new opcode yields no code until it has a case
    // above.
    default:
        // The instructions that the layouts emit themselves, and bytes that
        // are no instruction.
        return;
    }
    // A test in a pattern falls through when it holds and leaves for the label of pattern `k` when
    // it does not, for example PatternFail_3 for `k` = 3.
    if (test && inPattern && withFailureJump) {
        EmitBranch(kOpJumpIfFalse, RuleLabel("PatternFail_", k));
    }
}
