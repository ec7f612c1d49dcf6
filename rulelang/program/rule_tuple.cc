#include "rulelang/program/rule_tuple.h"

#include <new>

#include "rulelang/program/opcode_table.h"

namespace {

// A fresh tuple addresses the rule's node by a path whose steps beyond the
// first are all unused (255), so that no real node path equals it.
CRulePath NewTuplePath() {
    constexpr unsigned char kSteps[CRulePath::kMaxBuiltSteps] = {1,   255, 255, 255,
                                                                 255, 255, 255, 255};
    CRulePath path;
    path.SetSteps(kSteps, CRulePath::kMaxBuiltSteps);
    return path;
}

// Shifts left by two and brings back the bits above 14 shifted right; the
// two top bits go, so this is no rotation.
std::uint32_t Mix(std::uint32_t h) {
    return (h << 2) | (h >> 14);
}

// True when both tests are on one kind of attribute operand (the part of
// speech alone) and name different parts of speech.
bool DifferentPartsOfSpeech(const CRuleTuple& a, const CRuleTuple& b) {
    return a.operandA == kAttrOperandPartOfSpeech && b.operandA == kAttrOperandPartOfSpeech &&
           a.operandB != b.operandB;
}

} // namespace

CRuleTuple::CRuleTuple() : path(NewTuplePath()) {}

CRuleTuple* CRuleTuple::Clone() const {
    return new (std::nothrow) CRuleTuple(*this);
}

bool CRuleTuple::SameFields(const CRuleTuple& other) const {
    return path.Equals(other.path) && targetPath.Equals(other.targetPath) &&
           accessPathIndex == other.accessPathIndex && operandA == other.operandA &&
           valueIndex == other.valueIndex && operandB == other.operandB &&
           operandC == other.operandC && opcode == other.opcode && optional == other.optional;
}

std::uint32_t CRuleTuple::Hash() const {
    std::uint32_t h = 0;
    for (std::uint32_t i = 0; i < path.GetLength(); ++i) {
        h = Mix(h) ^ path.GetStep(i);
    }
    // The signed operands are added sign-extended.
    h = Mix(h) + accessPathIndex;
    h = Mix(h) + static_cast<std::uint32_t>(static_cast<std::int32_t>(operandA));
    h = Mix(h) + valueIndex;
    h = Mix(h) + static_cast<std::uint32_t>(static_cast<std::int32_t>(operandB));
    h = Mix(h) + static_cast<std::uint32_t>(static_cast<std::int32_t>(operandC));
    h = Mix(h) + opcode;
    return h;
}

void CRuleTupleRef::CreateBody() {
    TakeBody(new (std::nothrow) CRuleTuple());
}

CAttrValue CRuleTupleRef::Value(const CRuleConstTable& constants) const {
    return body_ != nullptr ? constants.Value(body_->valueIndex) : CAttrValue();
}

void CRuleTupleRef::SetAccessPath(CRuleConstTable& constants, const CAccessPath& path) {
    Store(&CRuleTuple::accessPathIndex, constants.AddAccessPath(path));
}

void CRuleTupleRef::SetValue(CRuleConstTable& constants, const CAttrValue& value) {
    Store(&CRuleTuple::valueIndex, constants.AddValue(value));
}

void CRuleTupleRef::Negate() {
    const OpcodeInfo& info = OpcodeInfoOf(Opcode());
    if (body_ != nullptr && info.op_class == kClassTest && info.partner != 0) {
        SetOpcode(info.partner);
    }
}

bool CRuleTupleRef::ContradictsAtSameNode(const CRuleTupleRef& other) const {
    if (body_ == nullptr || other.body_ == nullptr) {
        return false;
    }
    const CRuleTuple& a = *body_;
    const CRuleTuple& b = *other.body_;
    // A tuple without an opposite (partner 0) must not pair with a tuple
    // whose opcode is 0.
    const std::uint8_t partner = OpcodeInfoOf(a.opcode).partner;
    if (partner != 0 && b.opcode == partner && a.operandA == b.operandA &&
        a.valueIndex == b.valueIndex && a.operandB == b.operandB && a.operandC == b.operandC &&
        a.targetPath.Equals(b.targetPath)) {
        return true;
    }
    switch (a.opcode) {
    case kOpHasAttr:
        return b.opcode == kOpIsAttr && DifferentPartsOfSpeech(a, b);
    case kOpIsAttr:
        return (b.opcode == kOpHasAttr || b.opcode == kOpIsAttr) && DifferentPartsOfSpeech(a, b);
    case kOpGroupNode:
    case kOpPunctNode:
    case kOpChildCount:
        return b.opcode == a.opcode && b.operandA != a.operandA;
    case kOpGlobalEqual:
    case kOpSynthEquals:
        return b.opcode == a.opcode && b.operandA == a.operandA && b.valueIndex != a.valueIndex;
    case kOpStringAttrEqual:
        return b.opcode == a.opcode && b.operandA == a.operandA && b.operandB == a.operandB &&
               b.valueIndex != a.valueIndex;
    default:
        return false;
    }
}

bool CRuleTupleRef::operator==(const CRuleTupleRef& other) const {
    if (body_ == other.body_) {
        return true;
    }
    return body_ != nullptr && other.body_ != nullptr && body_->SameFields(*other.body_);
}
