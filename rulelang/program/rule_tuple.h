#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/access_path.h"
#include "model/attr_operand.h"
#include "model/counted_handle.h"
#include "rulelang/program/intermediate_body.h"
#include "rulelang/program/rule_const_table.h"
#include "rulelang/program/rule_path.h"
#include "rulelang/vocabulary/attr_value.h"

// One test or action of a rule in the compiler's intermediate form: one
// future instruction with the pattern node it addresses and its operands.
// What each field means depends on the opcode (rulelang/program/
// opcode_table.h); access paths and values are indexes into the ruleset's
// CRuleConstTable (0: none).
class CRuleTuple : public CIntermediateBody {
public:
    // path 1.255.255.255.255.255.255.255, targetPath [1], every number 0.
    CRuleTuple();

    // A copy with count 1, or null when the heap refused.
    CRuleTuple* Clone() const;

    // Every field but the reference count equal.
    bool SameFields(const CRuleTuple& other) const;

    // A hash over path, access path, operands, value and opcode, for
    // comparing tuple sets.
    std::uint32_t Hash() const;

    // The listing text, as "1.HasAttr Noun+\"x\"" or "GroupNode NounPhrase";
    // values and access paths are read from `constants`.
    CDynString ToText(const CRuleConstTable& constants) const;

    CRulePath path;
    // The second node of AgreesWith, IsParticleOf and their negations.
    CRulePath targetPath;
    std::uint16_t accessPathIndex = 0;
    std::int16_t operandA = 0;
    std::uint16_t valueIndex = 0;
    std::int16_t operandB = 0;
    std::int16_t operandC = 0;
    std::uint8_t opcode = 0;
    // Non-zero for a test of a pattern node written as optional.
    std::uint8_t optional = 0;
};

// A copy-on-write handle to a CRuleTuple. An empty handle reads as a new
// tuple would, except that Path and TargetPath answer [1]; the first change
// gives it a new tuple. GetStatus is 3000 once a body could not be made or
// cloned, and the change is then skipped.
class CRuleTupleRef : public CCountedHandle<CRuleTupleRef, CRuleTuple> {
public:
    CRuleTupleRef() = default;

    std::uint8_t Opcode() const { return Field(&CRuleTuple::opcode); }
    std::int16_t OperandA() const { return Field(&CRuleTuple::operandA); }
    std::int16_t OperandB() const { return Field(&CRuleTuple::operandB); }
    std::int16_t OperandC() const { return Field(&CRuleTuple::operandC); }
    std::uint8_t IsOptional() const { return Field(&CRuleTuple::optional); }
    std::uint16_t AccessPathIndex() const { return Field(&CRuleTuple::accessPathIndex); }
    std::uint16_t ValueIndex() const { return Field(&CRuleTuple::valueIndex); }
    CRulePath Path() const { return Field(&CRuleTuple::path); }
    CRulePath TargetPath() const { return Field(&CRuleTuple::targetPath); }
    // The constant at the value index; the empty value for none.
    CAttrValue Value(const CRuleConstTable& constants) const;

    void SetOpcode(std::uint8_t opcode) { Store(&CRuleTuple::opcode, opcode); }
    void SetOperandA(std::int16_t operand) { Store(&CRuleTuple::operandA, operand); }
    void SetOperandB(std::int16_t operand) { Store(&CRuleTuple::operandB, operand); }
    void SetOperandC(std::int16_t operand) { Store(&CRuleTuple::operandC, operand); }
    void SetOptional(std::uint8_t flag) { Store(&CRuleTuple::optional, flag); }
    void SetPath(const CRulePath& path) { Store(&CRuleTuple::path, path); }
    void SetTargetPath(const CRulePath& path) { Store(&CRuleTuple::targetPath, path); }
    // The access-path index becomes that of `path` in `constants`
    // (CRuleConstTable::AddAccessPath: equal paths share one index, the
    // empty path is 0).
    void SetAccessPath(CRuleConstTable& constants, const CAccessPath& path);
    // The same for the value index (CRuleConstTable::AddValue).
    void SetValue(CRuleConstTable& constants, const CAttrValue& value);
    // Stores a value index that the ruleset's table gave out (0: none).
    void SetValueIndex(std::uint16_t index) { Store(&CRuleTuple::valueIndex, index); }

    // A test becomes its opposite (HasAttr and NotHasAttr, GroupNode and
    // NotGroupNode, ...: the partner in the opcode table); actions and
    // tests without a partner stay as they are.
    void Negate();

    // True when the two tests, taken on one node, cannot both hold: `other`
    // is this test's opposite with the same operands and target node, or
    // both test one property for different values (IsAttr with two parts of
    // speech, GroupNode with two node types, ...). False when either handle
    // is empty.
    bool ContradictsAtSameNode(const CRuleTupleRef& other) const;
    // True when the two tests address the same node and access path and
    // cannot both hold, counting the tests each one implies (an IsAttr on a
    // node implies that it is a word node, a PunctNode that it is a
    // punctuation node, ...). False when either handle is empty.
    bool Contradicts(const CRuleTupleRef& other) const;

    // 0 for an empty handle.
    std::uint32_t Hash() const { return Ask<&CRuleTuple::Hash>(0); }
    // The empty text for an empty handle.
    CDynString ToText(const CRuleConstTable& constants) const {
        return Ask<&CRuleTuple::ToText>(CDynString(), constants);
    }

    // The same body, or bodies with the same fields; false when exactly one
    // handle is empty, true when both are.
    bool operator==(const CRuleTupleRef& other) const;

private:
    friend class CCountedHandle<CRuleTupleRef, CRuleTuple>;
    void CreateBody();

    template <typename T> T Field(T CRuleTuple::*field) const;
    template <typename T, typename V> void Store(T CRuleTuple::*field, const V& value) {
        MakeUnique();
        if (body_ != nullptr) {
            body_->*field = value;
        }
    }
};

template <typename T> T CRuleTupleRef::Field(T CRuleTuple::*field) const {
    return body_ != nullptr ? body_->*field : T();
}
