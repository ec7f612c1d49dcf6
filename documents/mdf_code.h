#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "core/shared_body.h"
#include "documents/mdf_array.h"
#include "documents/mdf_value.h"

// One MDF inline code: '<', the class letter ('c' character, 'd' document,
// 'e' extended, 'p' paragraph, 's' style), the code letter ('A' to 'Z', 'a'
// to 'z'), the flag digit, the arguments (documents/mdf_value.h), '>'. The
// flag digit is not compared and carries no argument count.

// The group of a class letter: 'd' 1, 's' 2, 'p' 3, 'c' 4; for 'e' the
// group of the code letter, or 5; 0 for any other class.
std::int32_t MdfClassGroup(char class_letter, char code_letter);

// The number of a class and code letter, 0 to 259, by which code lists index
// their codes: the class gives a base ('p' 0, 'd' 52, 's' 104, 'c' 156, 'e'
// 208), 'A' to 'Z' add 0 to 25 and 'a' to 'z' 26 to 51. An invalid pair
// reports "Invalid format code: <" with the two letters and "...>" and gives 0.
std::int32_t MdfCodeIndex(char class_letter, char code_letter);

// True when the letters name a code: a class letter of the five and a code
// letter 'A' to 'Z' or 'a' to 'z'.
bool IsMdfCodePair(char class_letter, char code_letter);

// The number of different class and code letter pairs.
constexpr std::int32_t kMdfCodeIndexCount = 260;

// The shared body of a code.
struct CMdfCodeBody {
    CMdfCodeBody() = default;
    // Copies the arguments; `failed` tells that the heap refused them.
    CMdfCodeBody(const CMdfCodeBody& other);
    CMdfCodeBody& operator=(const CMdfCodeBody&) = delete;

    std::uint32_t refs = 0;
    CMdfArray<CMdfValue> args;
    char class_letter = ' ';
    char code_letter = '0';
    std::int32_t class_group = 0;
    std::uint8_t flag = 1;
    bool failed = false;
};

// A code: a status and a shared body; an empty code has no body. Copies
// share the body; a change first gives the code a body of its own.
class CMdfCode {
public:
    CMdfCode() = default;
    // A code from a three-character name (class letter, code letter, flag
    // digit; the flag is 1 exactly for '1') with six argument slots holding
    // the given values (empty ones print as nothing). The code stays empty
    // when the heap refuses its body.
    explicit CMdfCode(const char* name, const CMdfValue& a0 = CMdfValue(),
                      const CMdfValue& a1 = CMdfValue(), const CMdfValue& a2 = CMdfValue(),
                      const CMdfValue& a3 = CMdfValue(), const CMdfValue& a4 = CMdfValue(),
                      const CMdfValue& a5 = CMdfValue());

    // 0, or MDF_MEMORYALLOCERROR after a body could not be made.
    std::int32_t GetStatus() const { return status_; }
    bool IsEmpty() const { return body_.Get() == nullptr; }
    // Drops the body; the code is empty.
    void Clear() { body_.Release(); }
    // Gives the code a body of its own: a default one (class ' ', letter
    // '0', flag 1, no arguments) when it has none, a copy when it is
    // shared. When the heap refuses, reports "Out of Memory" and the code
    // is empty.
    bool MakeUnique();

    // The letters; 0 for an empty code.
    char GetClass() const;
    char GetCodeLetter() const;
    // The class group (MdfClassGroup); 0 for an empty code.
    std::int32_t GetClassGroup() const;
    // The flag; 1 for an empty code.
    int GetFlag() const;
    void SetFlag(int flag);
    // The number of argument slots (a built code has 6).
    std::uint32_t GetArgCount() const;
    // A copy of argument k; empty when k is past the slots.
    CMdfValue GetArg(std::uint32_t k) const;
    // True when the code has these letters.
    bool Is(char class_letter, char code_letter) const;

    // The code written out; empty for an empty code.
    CDynString GetText() const;
    // Makes the code from the text of one code. False when the text does
    // not begin with '<' (the code is then unchanged), or when parsing its
    // arguments does not end on a '>': the code then holds the arguments
    // read so far.
    bool Parse(const CDynString& text);

    // Class and code letters equal and every argument below this code's
    // count equal to the other's (a missing one counting as empty); the
    // flag is not compared. Two empty codes are equal.
    bool Equals(const CMdfCode& other) const;

private:
    std::int32_t status_ = 0;
    SharedBody<CMdfCodeBody> body_;
};
