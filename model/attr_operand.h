#pragma once

#include <cstdint>

#include "rulelang/vocabulary/attr_value.h"

// The operand kinds of compiled rules, each a different attribute test or
// setting on entries and nodes. The value's meaning depends on the kind.
enum AttrOperandKind : std::int32_t {
    // The part of speech equals the operand's part-of-speech byte.
    kAttrOperandPartOfSpeech = 144,
    // A feature of the part of speech; the value is the feature's bit number.
    kOperandFeature = 145,
    // An attribute specification named by the value's text.
    kOperandAttrSpec = 146,
    // The root (headword) equals the value's text.
    kOperandRoot = 147,
    // A group and a morphology form (the value is the form number).
    kOperandGroupForm = 148,
    // A category.
    kOperandCategory = 149,
    // An attribute and a value.
    kOperandAttrValue = 150,
    // A morphology form of the part of speech (the value is the form number).
    kOperandForm = 151,
};

// The argument of the attribute tests and settings that entries and nodes
// offer to the rule interpreter and to word analysis: a value together with
// an operand kind and a part-of-speech byte. What each kind tests and sets is
// up to the entry and node classes.
class CAttrOperand {
public:
    // Keeps a copy of `value` (its text shared).
    CAttrOperand(std::int32_t kind, std::uint8_t partOfSpeech, const CAttrValue& value)
        : kind_(kind), part_of_speech_(partOfSpeech), value_(value) {}

    std::int32_t GetKind() const { return kind_; }
    std::uint8_t GetPartOfSpeech() const { return part_of_speech_; }
    const CAttrValue& GetValue() const { return value_; }

private:
    std::int32_t kind_;
    std::uint8_t part_of_speech_;
    CAttrValue value_;
};
