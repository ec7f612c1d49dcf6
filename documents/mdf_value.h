#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_string.h"

// The typed argument of an MDF inline code (documents/mdf_code.h), in the
// text of a code a type letter and its value:
//   'n' number: four digits, 0000 to 9999;
//   'v' signed number: '+' or '-' and eight digits ("+00000000" for zero);
//   's' string: the characters between two quotation marks (no escape);
//   'b' bytes: eight digits, then escaped data up to the code's '>';
//   'l' flag: '0' or '1'.
// See documents/README.md for the whole format.

// The kinds of value, numbered as the bodies answer GetKind.
enum MdfValueKind : int {
    kMdfValueEmpty = 0,
    kMdfValueNumber = 1,
    kMdfValueSigned = 2,
    kMdfValueString = 3,
    kMdfValueBytes = 4,
    kMdfValueFlag = 5,
};

// The shared body of a value. Bodies are made whole and never changed while
// shared.
class CMdfValueBody {
public:
    CMdfValueBody() = default;
    CMdfValueBody(const CMdfValueBody&) = delete;
    CMdfValueBody& operator=(const CMdfValueBody&) = delete;
    virtual ~CMdfValueBody() = default;

    virtual int GetKind() const = 0;
    virtual void SetText(const CDynString& text) = 0;
    virtual void SetNumber(std::int32_t number) = 0;
    // The value as it stands after the type letter (a string unquoted).
    virtual CDynString GetText() const = 0;
    virtual std::int32_t GetNumber() const = 0;
    // The decoded bytes of a bytes value and their count; no buffer and 0
    // for the other kinds.
    virtual std::uint32_t GetBytes(std::unique_ptr<unsigned char[]>& bytes) const;
    // A number that equal values share; nothing of the system relies on it.
    virtual std::int32_t Hash() const = 0;

    std::uint32_t refs = 1;
};

// 'n': an unsigned 16-bit number, printed as its last four digits.
class CMdfNumberValue : public CMdfValueBody {
public:
    int GetKind() const override { return kMdfValueNumber; }
    void SetText(const CDynString& text) override;
    void SetNumber(std::int32_t number) override;
    CDynString GetText() const override;
    std::int32_t GetNumber() const override { return value_; }
    std::int32_t Hash() const override { return value_ + 49; }

private:
    std::uint16_t value_ = 0;
};

// 'v': a signed 32-bit number, printed as a sign and its last eight digits.
class CMdfSignedValue : public CMdfValueBody {
public:
    int GetKind() const override { return kMdfValueSigned; }
    void SetText(const CDynString& text) override;
    void SetNumber(std::int32_t number) override { value_ = number; }
    CDynString GetText() const override;
    std::int32_t GetNumber() const override { return value_; }
    std::int32_t Hash() const override;

private:
    std::int32_t value_ = 0;
};

// 's': a text; as a number, the one-character text of that character code.
class CMdfStringValue : public CMdfValueBody {
public:
    int GetKind() const override { return kMdfValueString; }
    void SetText(const CDynString& text) override { text_ = text; }
    void SetNumber(std::int32_t number) override;
    CDynString GetText() const override { return text_; }
    std::int32_t GetNumber() const override { return text_.ToInt(); }
    std::int32_t Hash() const override;

private:
    CDynString text_;
};

// 'b': the length digits and the escaped data as the file holds them.
class CMdfBytesValue : public CMdfValueBody {
public:
    int GetKind() const override { return kMdfValueBytes; }
    void SetText(const CDynString& text) override { text_ = text; }
    void SetNumber(std::int32_t) override {}
    CDynString GetText() const override { return text_; }
    std::int32_t GetNumber() const override { return 0; }
    std::uint32_t GetBytes(std::unique_ptr<unsigned char[]>& bytes) const override;
    std::int32_t Hash() const override;

private:
    CDynString text_;
};

// 'l': 0 or 1.
class CMdfFlagValue : public CMdfValueBody {
public:
    int GetKind() const override { return kMdfValueFlag; }
    void SetText(const CDynString& text) override;
    void SetNumber(std::int32_t number) override { value_ = number != 0 ? 1 : 0; }
    CDynString GetText() const override;
    std::int32_t GetNumber() const override { return value_; }
    std::int32_t Hash() const override { return value_ + 227; }

private:
    std::uint16_t value_ = 0;
};

// What a string argument of `text` carries: `text` without its quotation
// marks and '>', which would end the string or its code.
CDynString MdfStringText(const CDynString& text);

// What a number argument of `number` carries: the four last digits of its
// low 16 bits.
std::int32_t MdfNumberOf(std::int32_t number);

// Decodes the stored text of a bytes value: the eight length digits are
// skipped, and each backslash with the three characters after it becomes one
// byte ("000" 0, "010" line feed, "013" carriage return, "060" '<', "062"
// '>', "092" '\', any other three characters a backslash). A backslash with
// fewer than three characters after it is copied with them as it stands. A
// text of eight characters or fewer decodes to no bytes. Returns the count;
// `bytes` is null when there are none or the heap refused.
std::uint32_t DecodeMdfBytes(const CDynString& stored, std::unique_ptr<unsigned char[]>& bytes);

// One argument: a status and a shared body; an empty value has no body.
// Copies share the body.
class CMdfValue {
public:
    CMdfValue() = default;
    // A number, signed or flag value (kinds 1, 2 and 5); any other kind
    // leaves the value empty.
    CMdfValue(int kind, std::int32_t number);
    // A string value of what a string argument of `text` carries
    // (MdfStringText), so that it is read back as the same value.
    explicit CMdfValue(const CDynString& text);
    // A bytes value holding `count` bytes of raw data: their escaped text
    // (EscapeMdfBytes, documents/mdf_text.h) after its length in characters
    // as eight digits ("00000009a\060\013" for 'a', '<', CR). Empty, with
    // status MDF_MEMORYALLOCERROR, when the heap refuses or the escaped text
    // would need more than eight digits.
    static CMdfValue FromBytes(const void* data, std::uint32_t count);
    CMdfValue(const CMdfValue& other);
    CMdfValue(CMdfValue&& other) noexcept;
    CMdfValue& operator=(const CMdfValue& other);
    CMdfValue& operator=(CMdfValue&& other) noexcept;
    virtual ~CMdfValue();

    // 0, or MDF_MEMORYALLOCERROR when Parse could not make a body.
    std::int32_t GetStatus() const { return status_; }
    bool IsEmpty() const { return body_ == nullptr; }
    // The body's kind; kMdfValueEmpty for an empty value.
    int GetKind() const;
    // The body, null for an empty value.
    const CMdfValueBody* GetBody() const { return body_; }

    // The body's text; empty for an empty value.
    CDynString GetText() const;
    // The body's number; 0 for an empty value.
    std::int32_t GetNumber() const;
    // The argument as it stands in a code: the type letter and the text, a
    // string in quotation marks; empty for an empty value.
    CDynString GetCodeText() const;

    // Two empty values are equal; kinds must match; strings and bytes
    // compare their texts exactly, the other kinds their numbers.
    bool Equals(const CMdfValue& other) const;

    // Reads one argument of `text` from `position`, which stands on the type
    // letter and is advanced past the argument. False for a malformed
    // argument, with `position` where reading stopped and the value empty;
    // false with status MDF_MEMORYALLOCERROR when no body could be made.
    bool Parse(const CDynString& text, std::uint32_t& position);

    // The decoded bytes of a bytes value and their count; no buffer and 0
    // for an empty value or another kind.
    virtual std::uint32_t GetBytes(std::unique_ptr<unsigned char[]>& bytes) const;

private:
    // Takes a new body of `kind` with a count of 1; false when the heap
    // refused or the kind is unknown.
    bool MakeBody(int kind);
    void Release();

    std::int32_t status_ = 0;
    CMdfValueBody* body_ = nullptr;
};
