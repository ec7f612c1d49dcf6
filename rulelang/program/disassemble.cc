// The text form of one instruction, as the debugger's trace and the rule
// dump print it.

#include "core/record_bytes.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/program/rule_access_path_text.h"
#include "rulelang/program/rule_program.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// The opcodes that print as their name alone: their operands (a second node
// path, node registers, bytes) have no text form.
bool PrintsNameOnly(std::uint8_t opcode) {
    switch (opcode) {
    case kOpAgreesWith:
    case kOpMoveNode:
    case kOpSetNodeRack:
    case kOpAddReference:
    case kOpSetPrimaryRef:
    case kOpRemoveParentRef:
    case kOpRemoveRef:
    case kOpMoveAllGroup:
    case kOpRemoveAllRef:
    case kOpDefAllGroup:
    case kOpSetNodeRefAttr:
        return true;
    default:
        return false;
    }
}

void AppendDotUnlessEmpty(CDynString& text, const CDynString& part) {
    text.Append(part);
    if (part.GetLength() != 0 && !part.EndsWith(".", CDynString::kExact)) {
        text.AppendChar('.');
    }
}

// Appends the text of the 16-bit operand that `reader` stands on, then ",".
bool AppendOperand(CRecordReader& reader, std::uint8_t kind, CDynString& text) {
    std::uint16_t operand = 0;
    if (!reader.Word(operand)) {
        return false;
    }
    text.Append(OperandText(kind, static_cast<std::int16_t>(operand)));
    text.AppendChar(',');
    return true;
}

bool AppendValue(CRecordReader& reader, const CRuleConstTable& constants, CDynString& text) {
    std::uint16_t index = 0;
    if (!reader.Word(index)) {
        return false;
    }
    const CAttrValue value = constants.Value(index);
    text.Append(value.ToText());
    if (value.GetKind() == CAttrValue::kKindNumber) {
        const CDynString name = AttrValueName(value.GetNumberField());
        if (name.GetLength() != 0) {
            text.AppendChar('(');
            text.Append(name);
            text.AppendChar(')');
        }
    }
    text.AppendChar(',');
    return true;
}

} // namespace

CDynString CRuleProgram::Disassemble(std::uint32_t pc) const {
    if (pc >= code_length_) {
        return "(past the end of the code)";
    }
    const std::uint8_t opcode = code_.get()[pc];
    const OpcodeInfo& info = OpcodeInfoOf(opcode);
    const CDynString name(info.name);
    if (PrintsNameOnly(opcode)) {
        return name;
    }
    CRecordReader reader(code_.get() + pc + 1, code_length_ - pc - 1);
    CDynString text;
    bool sound = true;
    if (info.has_node_path) {
        std::uint8_t length = 0;
        const unsigned char* steps = nullptr;
        CRulePath path;
        sound = reader.Byte(length) && reader.Bytes(length, steps) &&
                (length == 0 || path.SetSteps(steps, length));
        AppendDotUnlessEmpty(text, path.ToText());
    }
    if (opcode == kOpPushProdSynth) {
        // Its node register comes before the access path that the
        // descriptor announces; the register has no text.
        sound = sound && reader.Skip(1);
    }
    if (sound && info.has_access_path) {
        std::uint16_t index = 0;
        sound = reader.Word(index);
        AppendDotUnlessEmpty(text, RuleAccessPathText(constants_.AccessPath(index)));
    }
    text.Append(name);
    text.AppendChar('(');
    sound = sound &&
            (info.first_operand == kOperandNone || AppendOperand(reader, info.first_operand, text));
    sound = sound && (!info.has_value || AppendValue(reader, constants_, text));
    sound = sound && (info.second_operand == kOperandNone ||
                      AppendOperand(reader, info.second_operand, text));
    if (!sound) {
        return name + " (invalid instruction)";
    }
    // The text ends with the "," of the last operand, which closes the
    // list, or with the "(" of an empty one, which goes.
    const bool has_operands = text.EndsWith(",", CDynString::kExact);
    text.CutEnd(1);
    if (has_operands) {
        text.AppendChar(')');
    }
    return text;
}
