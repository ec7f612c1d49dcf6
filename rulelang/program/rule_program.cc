#include "rulelang/program/rule_program.h"

#include <array>
#include <cstring>

#include "rulelang/program/opcode_table.h"

namespace {

// The room a new code array gets beyond what was asked for, so that
// emitting byte by byte rarely reallocates.
constexpr std::uint32_t kCodeSlack = 128;

// An instruction's length without its node paths' steps, and where the
// length bytes of its node paths lie before any of their steps: read once
// per opcode from the operand letters, which hold at most two node paths,
// so that walking code does not go through them at every instruction.
struct InstructionLayout {
    std::uint8_t fixed_length = 1;
    std::uint8_t paths = 0;
    std::array<std::uint8_t, 2> path_at{};
};

std::array<InstructionLayout, 256> MakeLayouts() {
    std::array<InstructionLayout, 256> layouts{};
    for (std::uint32_t opcode = 0; opcode < layouts.size(); ++opcode) {
        InstructionLayout& layout = layouts[opcode];
        for (const char* slot = OpcodeInfoOf(static_cast<std::uint8_t>(opcode)).operands;
             *slot != '\0'; ++slot) {
            if (*slot == kSlotPath && layout.paths < layout.path_at.size()) {
                layout.path_at[layout.paths++] = layout.fixed_length;
            }
            const bool oneByte = *slot == kSlotPath || *slot == kSlotRegister || *slot == kSlotByte;
            layout.fixed_length += oneByte ? 1 : 2;
        }
    }
    return layouts;
}

// Made before main (the opcode table it reads is a constant), so that
// reading it needs no guard.
const std::array<InstructionLayout, 256> kLayouts = MakeLayouts();

} // namespace

CDynString RulesetKindName(std::uint8_t kind) {
    switch (kind) {
    case kRulesetProcedure:
        return "Procedure";
    case kRulesetDepthTraverse:
        return "DepthTraverse";
    case kRulesetRightReduce:
        return "RightReduce";
    case kRulesetTopTraverse:
        return "TopTraverse";
    case kRulesetVerbFrame:
        return "VERBFRAME";
    case kRulesetReduceSet:
        return "REDUCESETXXX";
    case kRulesetKeyed:
        return "keyed";
    default:
        return CDynString();
    }
}

void CRuleProgram::DropCode() {
    code_.reset();
    code_length_ = 0;
    code_capacity_ = 0;
}

void CRuleProgram::ReserveCode(std::uint32_t n) {
    if (n > kMaxCodeLength) {
        error_ = kErrorCodeTooLong;
        DropCode();
        return;
    }
    if (code_ != nullptr && code_capacity_ >= n) {
        return;
    }
    const std::uint32_t capacity = n + kCodeSlack;
    auto* fresh = static_cast<unsigned char*>(HeapAllocate(capacity));
    if (fresh == nullptr) {
        error_ = kStatusOutOfMemory;
        DropCode();
        return;
    }
    if (code_length_ != 0) {
        std::memcpy(fresh, code_.get(), code_length_);
    }
    code_.reset(fresh);
    code_capacity_ = capacity;
}

void CRuleProgram::EmitByte(std::uint8_t byte) {
    if (error_ != 0) {
        // The code was dropped with the error; nothing more goes in.
        return;
    }
    ReserveCode(code_length_ + 1u);
    if (code_ != nullptr) {
        code_.get()[code_length_++] = byte;
    }
}

void CRuleProgram::EmitWord(std::uint16_t word) {
    EmitByte(static_cast<std::uint8_t>(word));
    EmitByte(static_cast<std::uint8_t>(word >> 8));
}

void CRuleProgram::PatchWord(std::uint32_t offset, std::uint16_t word) {
    if (offset >= code_length_ || code_length_ - offset < 2) {
        return;
    }
    code_.get()[offset] = static_cast<std::uint8_t>(word);
    code_.get()[offset + 1] = static_cast<std::uint8_t>(word >> 8);
}

bool CRuleProgram::ReadPath(std::uint32_t& pc, CRulePath& path, std::uint32_t n) const {
    if (n == 0) {
        path = CRulePath();
        return true;
    }
    if (pc > code_length_ || n > code_length_ - pc || !path.SetSteps(code_.get() + pc, n)) {
        return false;
    }
    pc += n;
    return true;
}

bool CRuleProgram::NextInstruction(std::uint32_t pc, std::uint32_t& next) const {
    if (pc >= code_length_) {
        return false;
    }
    const unsigned char* code = code_.get();
    const InstructionLayout& layout = kLayouts[code[pc]];
    std::uint32_t length = layout.fixed_length;
    for (std::uint32_t p = 0; p < layout.paths; ++p) {
        // A later path's length byte comes after the earlier paths' steps.
        const std::uint32_t at = pc + layout.path_at[p] + (length - layout.fixed_length);
        if (at >= code_length_ || code[at] > CRulePath::kMaxSteps) {
            return false;
        }
        length += code[at];
    }
    if (length > code_length_ - pc) {
        return false;
    }
    next = pc + length;
    return true;
}
