// The listing text of a tuple: what the compilation listing prints for a
// test or an action before it becomes code.

#include "rulelang/program/opcode_table.h"
#include "rulelang/program/rule_access_path_text.h"
#include "rulelang/program/rule_tuple.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

CDynString Number(std::int32_t number) {
    return CDynString::FromLong(number, 0, 0, ' ');
}

// The text of the value constant `index`; an index is an unsigned 16-bit
// number wherever a tuple keeps one.
CDynString ValueText(const CRuleConstTable& constants, std::int32_t index) {
    return constants.Value(static_cast<std::uint16_t>(index)).ToText();
}

// The operand of an attribute test or setting, by its kind (operandA).
CDynString AttrOperandText(const CRuleTuple& tuple, const CRuleConstTable& constants) {
    const CDynString tag = PosTagName(tuple.operandB);
    const CDynString value = ValueText(constants, tuple.valueIndex);
    switch (tuple.operandA) {
    case kAttrOperandPartOfSpeech:
        return tag;
    case kAttrOperandFeature:
        return tag + "+(" + value + ")";
    case kAttrOperandAttrSpec:
        return tag + "+\"" + value + "\"";
    case kAttrOperandRoot:
        return tag + ":\"" + value + "\"";
    case kAttrOperandGroupForm:
        return CDynString(tuple.operandB == 1 ? "Nominal" : "Verbal") + ":GenMorph(" + value + ")";
    case kAttrOperandCategory:
        return "category test";
    case kAttrOperandAttrValue:
        return "SynthAttr test";
    case kAttrOperandForm:
        return tag + ":MorphQuery(" + value + ")";
    default:
        return CDynString();
    }
}

} // namespace

CDynString CRuleTuple::ToText(const CRuleConstTable& constants) const {
    const CDynString name = OpcodeInfoOf(opcode).name;
    // The access path and the dot that joins it to the name.
    const CDynString on = RuleAccessPathText(constants.AccessPath(accessPathIndex)) + ".";
    switch (opcode) {
    case kOpHasAttr:
    case kOpIsAttr:
    case kOpSetAttr:
    case kOpExcludeAttr:
    case kOpSubtractAttr:
    case kOpNotHasAttr:
    case kOpNotIsAttr:
        return on + name + " " + AttrOperandText(*this, constants);
    case kOpGuessAttr:
        return on + name + " " + AttrOperandText(*this, constants) + " " + Number(operandC);
    case kOpGroupNode:
    case kOpAddGroup:
        return name + " " + NodeTypeName(operandA);
    case kOpSynthEquals:
    case kOpNotSynthEquals:
        return on + name + "(" + Number(operandA) + ") : " + ValueText(constants, valueIndex);
    case kOpAgreesWith:
    case kOpIsParticleOf:
    case kOpNotAgreesWith:
    case kOpNotIsParticleOf:
        return name + " " + targetPath.ToText();
    case kOpStringAttrEqual:
    case kOpNotStringAttrEqual:
        return on + name + "(" + Number(operandA) + ", " + ValueText(constants, operandB) +
               ") == " + ValueText(constants, valueIndex);
    case kOpDisambiguate:
    case kOpChangeWord:
    case kOpCombineParticle:
        return on + name;
    case kOpAddAuxNode:
        return name + (operandA != 1 ? Number(operandA) : CDynString()) + "(" + path.ToText() + ")";
    case kOpCallKeyedRules:
        return name + "(" + Number(operandA) + ")";
    default:
        return name;
    }
}
