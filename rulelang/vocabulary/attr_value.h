#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// The engine's one typed value: the value of an attribute of a dictionary
// entry, a word or a parse node, of a rule variable or of a global cell. It
// holds a number or a text and is passed by value; copies share the text's
// buffer.
//
// Besides the kind, the number and the text, a value carries an owner word
// that every constructor sets to 0, that copies carry over and that no
// operation here reads or compares.
class CAttrValue {
public:
    enum Kind : std::uint32_t {
        kKindEmpty = 0,
        kKindNumber = 1,
        kKindText = 2,
        // Two further kinds that other parts of the engine store: the first
        // prints as a number and equals another of its kind when both
        // numbers are non-zero, the second prints as a text and equals every
        // other of its kind.
        kKindOtherNumber = 3,
        kKindOtherText = 4,
    };

    // The empty value (kind 0, number 0, no text).
    CAttrValue() = default;
    // A number value (kind 1).
    explicit CAttrValue(std::int32_t number) : number_(number), kind_(kKindNumber) {}
    // A text value (kind 2) sharing the text's buffer.
    explicit CAttrValue(const CDynString& text);
    // A value with the given fields, as a stored record holds them; any kind,
    // also 3, 4 and the unknown kinds above 4.
    static CAttrValue FromFields(std::uint32_t kind, std::int32_t number, const CDynString& text,
                                 std::uint32_t ownerWord);

    std::uint32_t GetKind() const { return kind_; }
    std::uint32_t GetOwnerWord() const { return owner_word_; }
    // The text and number fields as stored, whatever the kind.
    const CDynString& GetTextField() const { return text_; }
    std::int32_t GetNumberField() const { return number_; }

    // Kinds 1 and 3: the number in signed decimal without padding; kinds 2
    // and 4: the text; any other kind: the empty text.
    CDynString ToText() const;
    // Kinds 1 and 3: the number; kind 2: the text read as a signed decimal
    // number (0 when it starts with no digit); any other kind: 0.
    std::int32_t AsNumber() const;
    // False whenever the kinds differ. Kind 0 and kind 4: always true; kind
    // 1: equal numbers; kind 2: texts equal byte for byte; kind 3: both
    // numbers non-zero; kinds above 4: false.
    bool Equals(const CAttrValue& other) const;

    // The text form of the attribute value map: "i" and the decimal number
    // for kind 1, "s" and the text for kind 2, "@" for any other kind.
    CDynString ToTypedText() const;
    // Reads the typed text form. "i…": kind 1 with the number read from the
    // rest (the text is left alone); "s…": kind 2 with the rest as its text
    // (the number is left alone); anything else, the empty text included,
    // sets kind 0 and leaves the other fields, so callers pass a fresh value.
    // At most 65535 characters after the letter are read.
    void FromTypedText(const CDynString& typed);

private:
    std::uint32_t owner_word_ = 0;
    CDynString text_;
    std::int32_t number_ = 0;
    std::uint32_t kind_ = kKindEmpty;
};

// The process-wide empty value that look-ups return when they find nothing.
// Callers must not change it.
const CAttrValue& EmptyAttrValue();
