#pragma once

#include <cstdint>

#include "rulelang/vocabulary/attr_value.h"

// The operand kinds of compiled rules, each a different attribute test or
// setting on entries and nodes. The value's meaning depends on the kind. The
// rule compiler writes them (rule source forms in brackets) and entries and
// nodes interpret them.
enum AttrOperandKind : std::int32_t {
    // The part of speech equals the operand's part-of-speech byte.
    kAttrOperandPartOfSpeech = 144,
    // A feature of the part of speech; the value is the feature's bit number
    // ("+" feature).
    kAttrOperandFeature = 145,
    // An attribute specification named by the value's text ("+" text).
    kAttrOperandAttrSpec = 146,
    // The root (headword) equals the value's text (":" text).
    kAttrOperandRoot = 147,
    // A group (1 nominal, 3 verbal) and a morphology form (the value is the
    // form number).
    kAttrOperandGroupForm = 148,
    // A category.
    kAttrOperandCategory = 149,
    // An attribute and a value.
    kAttrOperandAttrValue = 150,
    // A morphology form of the part of speech (the value is the form number).
    kAttrOperandForm = 151,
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

    // The part-of-speech test or setting (kind 144, the number 0).
    static CAttrOperand PartOfSpeech(std::uint8_t partOfSpeech) {
        return CAttrOperand(kAttrOperandPartOfSpeech, partOfSpeech, CAttrValue(0));
    }

    std::int32_t GetKind() const { return kind_; }
    std::uint8_t GetPartOfSpeech() const { return part_of_speech_; }
    const CAttrValue& GetValue() const { return value_; }

private:
    std::int32_t kind_;
    std::uint8_t part_of_speech_;
    CAttrValue value_;
};
