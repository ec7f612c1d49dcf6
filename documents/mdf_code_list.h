#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "core/shared_body.h"
#include "documents/mdf_array.h"
#include "documents/mdf_code.h"

// The shared body of a code list.
struct CMdfCodeListBody {
    CMdfCodeListBody() = default;
    // Copies the codes; `failed` tells that the heap refused them. The
    // copy's index is not current.
    CMdfCodeListBody(const CMdfCodeListBody& other);
    CMdfCodeListBody& operator=(const CMdfCodeListBody&) = delete;

    std::uint32_t refs = 0;
    // 0, or MDF_MEMORYALLOCERROR once the list could not grow.
    std::int32_t status = 0;
    CMdfArray<CMdfCode> codes;
    // The position of the first code of each MdfCodeIndex number, or -1;
    // valid while `index_current` is set.
    std::int32_t index[kMdfCodeIndexCount] = {};
    bool index_current = false;
    bool failed = false;
};

// A list of codes: the format of a paragraph, a character run or a style.
// Codes keep their order and may repeat; only the first code of a class and
// code letter is found by its letters. Copy-on-write: copies share the body
// and every change first gives the list a body of its own. A list without a
// body answers as an empty list. At most 65535 codes: a list that would
// hold more, or that the heap refuses to grow, is emptied and takes status
// MDF_MEMORYALLOCERROR, and later reads answer empty results.
class CMdfCodeList {
public:
    CMdfCodeList() = default;

    // The handle's status (a body that could not be made) or the body's (a
    // list that could not grow); 0 when neither is set.
    std::int32_t GetStatus() const;
    // Drops the body.
    void Clear() { body_.Release(); }
    // Gives the list a body of its own; false, with status
    // MDF_MEMORYALLOCERROR and no body, when the heap refuses.
    bool MakeUnique();
    // True when the list has no body.
    bool IsEmpty() const { return body_.Get() == nullptr; }
    std::uint32_t GetCount() const;
    // A copy of code k; an empty code when k is out of range or the body's
    // status is set.
    CMdfCode GetItem(std::uint32_t k) const;

    // Appends a copy of `code`; 1 on success, 0 when the list cannot grow.
    int AppendCode(const CMdfCode& code);
    // Sets code k, growing the list to k + 1 codes (empty ones) when needed.
    bool SetItem(std::uint32_t k, const CMdfCode& code);
    // Puts `code` in: an equal code of its letters leaves the list as it
    // is; a different one is removed with every other code of those letters
    // and `code` appended; without one, `code` is appended.
    void SetCode(const CMdfCode& code);
    // SetCode of every code of `other`, in its order.
    void Override(const CMdfCodeList& other);
    // Appends every code of `other` whose letters this list does not have.
    void AddMissing(const CMdfCodeList& other);
    // Appends every code of `other`.
    void AppendList(const CMdfCodeList& other);
    // Removes every code equal to the first code of its letters in `other`.
    void Subtract(const CMdfCodeList& other);
    // A copy of the first code with these letters, or an empty code.
    CMdfCode FindCode(char class_letter, char code_letter) const;
    void RemoveAt(std::uint32_t k);
    // Removes every code with these letters.
    void RemoveCode(char class_letter, char code_letter);
    // Removes every code that equals some code of `other` (CMdfCode::Equals).
    void RemoveMatching(const CMdfCodeList& other);
    // Puts `code` in the place of the first code of its letters, or appends
    // it when there is none.
    void SetCodeInPlace(const CMdfCode& code);
    // Appends to `into` every code of the class letter.
    void CollectClass(char class_letter, CMdfCodeList& into) const;
    // Removes every code; the list keeps a body of its own.
    void RemoveAll();

    // The texts of the codes one after another; empty without codes or
    // with the body's status set.
    CDynString GetText() const;
    // Replaces the list with the codes at the start of `text`: while the
    // text begins with '<' and holds a '>', the piece up to the first '>'
    // is parsed as one code and appended (whatever the parse answered).
    // The first piece that is no code ends the list.
    void Parse(const CDynString& text);
    // True when both lists have, for every class and code letter, either no
    // code or equal first codes; order and repeats do not count.
    bool Equals(const CMdfCodeList& other) const;

private:
    // The body for a change, made unique; null when that failed.
    CMdfCodeListBody* Change();
    // Makes room for `count` codes, growing to the count plus 16. False,
    // with the body emptied and its status set, when the count passes the
    // limit or the heap refuses.
    static bool Grow(CMdfCodeListBody& body, std::uint32_t count);
    // Empties the body and sets its status.
    static void Refuse(CMdfCodeListBody& body);
    // The index of the body, built when it is not current; null without a
    // body.
    const std::int32_t* Index() const;
    // The position of the first code with these letters, or -1.
    std::int32_t FindPosition(char class_letter, char code_letter) const;

    std::int32_t status_ = 0;
    SharedBody<CMdfCodeListBody> body_;
};
