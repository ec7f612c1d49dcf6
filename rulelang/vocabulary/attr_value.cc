/*
 * Holds one value as a kind plus separate number and text fields, where the kind decides which
 * field the conversions and comparisons use. Setting one field does not clear the other, so a
 * stale field can remain and must be read together with the kind.
 */
#include "rulelang/vocabulary/attr_value.h"

namespace {

// Typed texts hold at most this many characters after their letter.
constexpr std::uint32_t kTypedTextLimit = 65535;

} // namespace

CAttrValue::CAttrValue(const CDynString& text) : text_(text), kind_(kKindText) {}

CAttrValue CAttrValue::FromFields(std::uint32_t kind, std::int32_t number, const CDynString& text,
                                  std::uint32_t ownerWord) {
    CAttrValue value;
    value.owner_word_ = ownerWord;
    value.text_ = text;
    value.number_ = number;
    value.kind_ = kind;
    return value;
}

CDynString CAttrValue::ToText() const {
    switch (kind_) {
    case kKindNumber:
    case kKindOtherNumber:
        return CDynString::FromLong(number_, 0, 0, ' ');
    case kKindText:
    case kKindOtherText:
        return text_;
    default:
        return CDynString();
    }
}

std::int32_t CAttrValue::AsNumber() const {
    switch (kind_) {
    case kKindNumber:
    case kKindOtherNumber:
        return number_;
    case kKindText:
        return text_.ToInt();
    default:
        return 0;
    }
}

// The number 12 and the text "12" differ by kind alone. For kind 3, 5 equals 7, but 0 does not
// equal 0, so such a value is not equal to itself.
bool CAttrValue::Equals(const CAttrValue& other) const {
    if (kind_ != other.kind_) {
        return false;
    }
    switch (kind_) {
    case kKindEmpty:
    case kKindOtherText:
        return true;
    case kKindNumber:
        return number_ == other.number_;
    case kKindText:
        return text_ == other.text_;
    case kKindOtherNumber:
        return number_ != 0 && other.number_ != 0;
    default:
        return false;
    }
}

// Only kinds 1 and 2 survive a round trip through FromTypedText; kinds 3 and 4 are written as "@"
// and come back empty.
CDynString CAttrValue::ToTypedText() const {
    switch (kind_) {
    case kKindNumber:
        return "i" + ToText();
    case kKindText:
        return "s" + text_;
    default:
        return "@";
    }
}

void CAttrValue::FromTypedText(const CDynString& typed) {
    switch (typed.CharAt(0)) {
    case 'i':
        kind_ = kKindNumber;
        number_ = typed.Mid(1, kTypedTextLimit).ToInt();
        break;
    // A lone "s" gives a text value with an empty text, which is not equal to the empty value that
    // "@" gives.
    case 's':
        kind_ = kKindText;
        text_ = typed.Mid(1, kTypedTextLimit);
        break;
    default:
        kind_ = kKindEmpty;
        break;
    }
}

const CAttrValue& EmptyAttrValue() {
    static const CAttrValue empty;
    return empty;
}
