#pragma once

// Test support: writes rule programs from opcode names and operands, so
// that tests of the program format, the disassembler and the interpreter
// can state code as instructions instead of bytes.
//
//   RuleAssembler code;
//   const std::int32_t noun = code.Value(CAttrValue(1000));
//   code.Emit("GroupNode", {RuleAssembler::Path{}, 0, kNodeStatement});
//   code.Emit("JumpIfFalse", {RuleAssembler::Label{"done"}});
//   code.Emit("PushConstant", {noun});
//   code.Place("done");
//   code.Emit("Return");
//   std::unique_ptr<CRuleProgram> program = code.Program(kRulesetProcedure, "main");
//
// Operands come in the order the instruction set lists them (OpcodeInfo::
// operands): a Path for a node path, a Label (or a number) for a jump
// target, numbers for everything else. A wrong operand fails the test.

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "core/block_dyn.h"
#include "model/access_path.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/program/rule_const_table.h"
#include "rulelang/program/rule_program.h"
#include "rulelang/vocabulary/attr_value.h"

class RuleAssembler {
public:
    // A node path operand: its step bytes (none: the current node).
    struct Path {
        std::vector<std::uint8_t> steps;
    };
    // A jump target by name, placed with Place before or after the jump.
    struct Label {
        std::string name;
    };
    using Operand = std::variant<std::int32_t, Path, Label>;

    // Constant-table indexes for the operands.
    std::int32_t AccessPath(const CAccessPath& path) { return constants_.AddAccessPath(path); }
    std::int32_t Value(const CAttrValue& value) { return constants_.AddValue(value); }
    const CRuleConstTable& Constants() const { return constants_; }

    // The code offset of the next instruction.
    std::uint32_t Offset() const { return static_cast<std::uint32_t>(code_.size()); }

    // Appends one instruction; the first opcode of that name (the named
    // HasAttr is 17).
    RuleAssembler& Emit(const char* name, const std::vector<Operand>& operands = {}) {
        for (std::uint32_t opcode = 0; opcode < 256; ++opcode) {
            if (std::strcmp(OpcodeTable()[opcode].name, name) == 0) {
                return Emit(static_cast<std::uint8_t>(opcode), operands);
            }
        }
        ADD_FAILURE() << "no opcode is named " << name;
        return *this;
    }

    RuleAssembler& Emit(std::uint8_t opcode, const std::vector<Operand>& operands = {}) {
        const char* slots = OpcodeInfoOf(opcode).operands;
        if (std::strlen(slots) != operands.size()) {
            ADD_FAILURE() << OpcodeInfoOf(opcode).name << " takes " << std::strlen(slots)
                          << " operands, not " << operands.size();
            return *this;
        }
        last_ = code_.size();
        code_.push_back(opcode);
        for (std::size_t i = 0; i < operands.size(); ++i) {
            EmitOperand(slots[i], operands[i]);
        }
        return *this;
    }

    // Appends raw bytes, for code that no instruction describes.
    RuleAssembler& Bytes(const std::vector<std::uint8_t>& bytes) {
        code_.insert(code_.end(), bytes.begin(), bytes.end());
        return *this;
    }

    // One instruction for Rule: its opcode's name and its operands.
    struct Instruction {
        const char* name;
        std::vector<Operand> operands;
    };
    using Alternative = std::vector<Instruction>;

    // Appends rule `n` as the rule compiler lays rules out: BeginRule; for
    // each alternative its instructions, each test and comparison followed
    // by JumpIfFalse to the next alternative, then PushRuleAllowed, JumpIfFalse to the rule's end
    // and Jump to the production; Jump to the rule's end; the production, then RuleSucceed. Labels
    // "rule<n>.*" are its own.
    RuleAssembler& Rule(std::int32_t n, const std::vector<Alternative>& alternatives,
                        const std::vector<Instruction>& production) {
        const std::string rule = "rule" + std::to_string(n);
        Emit("BeginRule", {n});
        for (std::size_t a = 0; a < alternatives.size(); ++a) {
            const std::string next = rule + ".alternative" + std::to_string(a + 1);
            for (const Instruction& test : alternatives[a]) {
                Emit(test.name, test.operands);
                if (AnswersTest(code_[last_])) {
                    Emit("JumpIfFalse", {Label{next}});
                }
            }
            Emit("PushRuleAllowed", {n});
            Emit("JumpIfFalse", {Label{rule + ".end"}});
            Emit("Jump", {Label{rule + ".production"}});
            Place(next);
        }
        Emit("Jump", {Label{rule + ".end"}});
        Place(rule + ".production");
        for (const Instruction& action : production) {
            Emit(action.name, action.operands);
        }
        Emit("RuleSucceed");
        Place(rule + ".end");
        return *this;
    }

    // Places `name` at the next instruction.
    RuleAssembler& Place(const std::string& name) {
        if (!labels_.emplace(name, Offset()).second) {
            ADD_FAILURE() << "label " << name << " placed twice";
        }
        return *this;
    }

    // The code with every jump to a label patched.
    std::vector<std::uint8_t> Code() const {
        std::vector<std::uint8_t> code = code_;
        for (const auto& [offset, name] : jumps_) {
            const auto label = labels_.find(name);
            if (label == labels_.end()) {
                ADD_FAILURE() << "label " << name << " is never placed";
                continue;
            }
            code[offset] = static_cast<std::uint8_t>(label->second);
            code[offset + 1] = static_cast<std::uint8_t>(label->second >> 8);
        }
        return code;
    }

    // The program: the constants, the code, `kind` and `name`.
    std::unique_ptr<CRuleProgram> Program(std::uint8_t kind, const char* name) const {
        auto program = std::make_unique<CRuleProgram>();
        program->SetKind(kind);
        program->SetName(name);
        program->SetConstants(constants_);
        for (const std::uint8_t byte : Code()) {
            program->EmitByte(byte);
        }
        return program;
    }

    // The program's image, with `loop_start` as its loop-start offset.
    CBlockDyn Image(std::uint8_t kind, const char* name, std::uint16_t loop_start = 0) const {
        CBlockDyn image = Program(kind, name)->Save();
        if (image.GetLength() == 0) {
            ADD_FAILURE() << "the program cannot be saved";
            return image;
        }
        unsigned char* bytes = image.GetBuffer(image.GetLength());
        const std::size_t at = 1 + std::strlen(name) + 1;
        bytes[at] = static_cast<unsigned char>(loop_start);
        bytes[at + 1] = static_cast<unsigned char>(loop_start >> 8);
        return image;
    }

private:
    // Whether `opcode` leaves an answer for a pattern's JumpIfFalse.
    static bool AnswersTest(std::uint8_t opcode) {
        return OpcodeInfoOf(opcode).op_class == kClassTest || opcode == kOpCompareEqual ||
               opcode == kOpCompareNotEqual;
    }

    void EmitOperand(char slot, const Operand& operand) {
        if (slot == kSlotPath) {
            const Path* path = std::get_if<Path>(&operand);
            if (path == nullptr) {
                ADD_FAILURE() << "a node path operand must be a Path";
                return;
            }
            code_.push_back(static_cast<std::uint8_t>(path->steps.size()));
            code_.insert(code_.end(), path->steps.begin(), path->steps.end());
            return;
        }
        if (const Label* label = std::get_if<Label>(&operand)) {
            if (slot != kSlotTarget) {
                ADD_FAILURE() << "only a jump target can be a Label";
                return;
            }
            jumps_.emplace_back(Offset(), label->name);
            code_.insert(code_.end(), {0, 0});
            return;
        }
        const std::int32_t* number = std::get_if<std::int32_t>(&operand);
        if (number == nullptr) {
            ADD_FAILURE() << "operand '" << slot << "' must be a number";
            return;
        }
        code_.push_back(static_cast<std::uint8_t>(*number));
        if (slot != kSlotRegister && slot != kSlotByte) {
            code_.push_back(static_cast<std::uint8_t>(*number >> 8));
        }
    }

    CRuleConstTable constants_;
    std::vector<std::uint8_t> code_;
    // The offset of the last instruction emitted.
    std::size_t last_ = 0;
    std::map<std::string, std::uint32_t> labels_;
    std::vector<std::pair<std::uint32_t, std::string>> jumps_;
};
