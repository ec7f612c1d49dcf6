/*
 * Keeps an ordered list of codes in a shared body and finds the first code of a letter pair
 * through a table of positions. Changes to the codes get their body from Change, which separates
 * it from other handles, and they either keep the table right or mark it as not current. Lookups
 * go through FindPosition, which lets Index rebuild the table when needed. The merging methods are
 * built from these lookups, appends and removals, and work on a copy of the other list so that a
 * list may be combined with itself. A refused growth empties the body and leaves a status that
 * stops later additions.
 */
#include "documents/mdf_code_list.h"

#include "documents/mdf_status.h"
#include "documents/mdf_text.h"

namespace {

// A list grows to the needed count plus this many codes.
constexpr std::uint32_t kGrowth = 16;

} // namespace

// The index is not copied and starts as not current, so the first lookup in the new body builds
// it. The status is copied, so a copy of a refused list refuses too.
CMdfCodeListBody::CMdfCodeListBody(const CMdfCodeListBody& other) : status(other.status) {
    failed = !codes.CopyFrom(other.codes);
}

std::int32_t CMdfCodeList::GetStatus() const {
    // The handle's own status comes first because a failed MakeUnique leaves no body to ask. No
    // method here sets it back to 0, so it is still reported after the list gets a new body.
    if (status_ != 0) {
        return status_;
    }
    return IsEmpty() ? 0 : body_.Get()->status;
}

bool CMdfCodeList::MakeUnique() {
    if (body_.MakeUnique() && !body_.Get()->failed) {
        return true;
    }
    body_.Release();
    status_ = MDF_MEMORYALLOCERROR;
    return false;
}

// A shared body is exchanged for a copy here, so a body pointer taken before this call may belong
// to other handles afterwards. Callers that add codes must also test the status of the body they
// get.
CMdfCodeListBody* CMdfCodeList::Change() {
    return MakeUnique() ? body_.Get() : nullptr;
}

std::uint32_t CMdfCodeList::GetCount() const {
    return IsEmpty() ? 0 : body_.Get()->codes.GetCount();
}

CMdfCode CMdfCodeList::GetItem(std::uint32_t k) const {
    if (IsEmpty() || body_.Get()->status != 0 || k >= GetCount()) {
        return CMdfCode();
    }
    return body_.Get()->codes[k];
}

// Only makes room; the caller still has to Resize. The first append asks for 1 + 16 = 17 places,
// so the next 16 appends need no new memory. The limit is tested first, which also keeps count +
// kGrowth from wrapping around.
bool CMdfCodeList::Grow(CMdfCodeListBody& body, std::uint32_t count) {
    if (count <= kMdfMostItems &&
        (count <= body.codes.GetCapacity() || body.codes.Reserve(count + kGrowth))) {
        return true;
    }
    Refuse(body);
    return false;
}

// The index must go with the codes, since its positions would point past the end of the emptied
// array. RemoveAll leaves the status set; Clear drops it together with the body.
void CMdfCodeList::Refuse(CMdfCodeListBody& body) {
    body.codes.Free();
    body.index_current = false;
    body.status = MDF_MEMORYALLOCERROR;
}

int CMdfCodeList::AppendCode(const CMdfCode& code) {
    CMdfCodeListBody* body = Change();
    if (body == nullptr || body->status != 0) {
        return 0;
    }
    const std::uint32_t count = body->codes.GetCount();
    if (!Grow(*body, count + 1)) {
        return 0;
    }
    body->codes.Resize(count + 1);
    body->codes[count] = code;
    // The new code may be the first of its letters, which the old index does not know.
    body->index_current = false;
    return 1;
}

bool CMdfCodeList::SetItem(std::uint32_t k, const CMdfCode& code) {
    CMdfCodeListBody* body = Change();
    if (body == nullptr || body->status != 0) {
        return false;
    }
    if (k >= body->codes.GetCount()) {
        // Tested before k + 1 is formed: for the largest 32-bit k the sum would wrap to 0 and pass
        // Grow as a count that fits.
        if (k >= kMdfMostItems) {
            Refuse(*body);
            return false;
        }
        if (!Grow(*body, k + 1)) {
            return false;
        }
        body->codes.Resize(k + 1);
        body->index_current = false;
    }
    if (body->index_current) {
        const CMdfCode& old = body->codes[k];
        if (!old.IsEmpty()) {
            const std::int32_t number = MdfCodeIndex(old.GetClass(), old.GetCodeLetter());
            if (body->index[number] == static_cast<std::int32_t>(k)) {
                body->index[number] = -1;
            }
        }
    }
    body->codes[k] = code;
    if (body->index_current && !code.IsEmpty()) {
        const std::int32_t number = MdfCodeIndex(code.GetClass(), code.GetCodeLetter());
        if (body->index[number] < 0 || body->index[number] > static_cast<std::int32_t>(k)) {
            body->index[number] = static_cast<std::int32_t>(k);
        }
    }
    return true;
}

// A code that differs from the found one only in its flag counts as equal, so the old code and its
// flag stay. A replaced code moves to the end: setting a different "pa" in a list of "pa", "cB"
// gives "cB", "pa".
void CMdfCodeList::SetCode(const CMdfCode& code) {
    const CMdfCode found = FindCode(code.GetClass(), code.GetCodeLetter());
    if (found.IsEmpty()) {
        AppendCode(code);
    } else if (!found.Equals(code)) {
        RemoveCode(code.GetClass(), code.GetCodeLetter());
        AppendCode(code);
    }
}

void CMdfCodeList::Override(const CMdfCodeList& other) {
    // A copy, so that overriding a list with itself reads stable codes.
    const CMdfCodeList codes = other;
    // When the other list repeats letters with different arguments, the later code replaces the
    // earlier one, so the last one wins.
    for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
        SetCode(codes.GetItem(k));
    }
}

void CMdfCodeList::AddMissing(const CMdfCodeList& other) {
    const CMdfCodeList codes = other;
    for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
        const CMdfCode code = codes.GetItem(k);
        // Looked up anew for each code, after the appends before it. Of several codes with the
        // same valid letters in the other list, only the first is therefore added.
        if (FindPosition(code.GetClass(), code.GetCodeLetter()) < 0) {
            AppendCode(code);
        }
    }
}

void CMdfCodeList::AppendList(const CMdfCodeList& other) {
    // Holding a second handle makes the first append give this list a body of its own. When a list
    // is appended to itself, the loop then ends at the old count instead of chasing the growing
    // one.
    const CMdfCodeList codes = other;
    for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
        AppendCode(codes.GetItem(k));
    }
}

void CMdfCodeList::Subtract(const CMdfCodeList& other) {
    const CMdfCodeList codes = other;
    // Runs from the back, so that a removal shifts only codes that were already tested.
    for (std::uint32_t k = GetCount(); k > 0; --k) {
        const CMdfCode code = GetItem(k - 1);
        const CMdfCode first = codes.FindCode(code.GetClass(), code.GetCodeLetter());
        if (!first.IsEmpty() && code.Equals(first)) {
            RemoveAt(k - 1);
        }
    }
}

void CMdfCodeList::RemoveMatching(const CMdfCodeList& other) {
    const CMdfCodeList codes = other;
    for (std::uint32_t k = GetCount(); k > 0; --k) {
        const CMdfCode code = GetItem(k - 1);
        for (std::uint32_t j = 0; j < codes.GetCount(); ++j) {
            if (code.Equals(codes.GetItem(j))) {
                RemoveAt(k - 1);
                // After the removal, position k - 1 may hold another code, and a second match
                // would remove that one as well.
                break;
            }
        }
    }
}

// Unlike SetCode, this keeps the position of the code and leaves later codes of the same letters
// in the list.
void CMdfCodeList::SetCodeInPlace(const CMdfCode& code) {
    const std::int32_t position = FindPosition(code.GetClass(), code.GetCodeLetter());
    if (position < 0) {
        AppendCode(code);
    } else {
        SetItem(static_cast<std::uint32_t>(position), code);
    }
}

// Fills the table inside the shared body although the method is const, so handles that share a
// body also share the index built once. The codes themselves are not changed.
const std::int32_t* CMdfCodeList::Index() const {
    CMdfCodeListBody* body = body_.Get();
    if (body == nullptr) {
        return nullptr;
    }
    if (!body->index_current) {
        for (std::int32_t& entry : body->index) {
            entry = -1;
        }
        for (std::uint32_t k = 0; k < body->codes.GetCount(); ++k) {
            const CMdfCode& code = body->codes[k];
            const std::int32_t number = MdfCodeIndex(code.GetClass(), code.GetCodeLetter());
            // Only an unset entry is filled, so the lowest position stays: for "pa", "cB", "pa"
            // entry 26 holds 0 and entry 157 holds 1.
            if (body->index[number] < 0) {
                body->index[number] = static_cast<std::int32_t>(k);
            }
        }
        body->index_current = true;
    }
    return body->index;
}

std::int32_t CMdfCodeList::FindPosition(char class_letter, char code_letter) const {
    if (IsEmpty() || body_.Get()->status != 0 || GetCount() == 0) {
        return -1;
    }
    const std::int32_t* index = Index();
    return index[MdfCodeIndex(class_letter, code_letter)];
}

CMdfCode CMdfCodeList::FindCode(char class_letter, char code_letter) const {
    const std::int32_t position = FindPosition(class_letter, code_letter);
    if (position < 0) {
        return CMdfCode();
    }
    // A position of 0 or more means that a body with status 0 exists, so it is used without a
    // further test.
    const CMdfCode& code = body_.Get()->codes[static_cast<std::uint32_t>(position)];
    // Codes with an invalid letter share number 0 with "pA".
    return code.Is(class_letter, code_letter) ? code : CMdfCode();
}

void CMdfCodeList::RemoveAt(std::uint32_t k) {
    // Tested before Change, so that a position past the end does not copy a shared body for
    // nothing.
    if (k >= GetCount()) {
        return;
    }
    if (CMdfCodeListBody* body = Change(); body != nullptr) {
        body->codes.RemoveAt(k);
        // The codes behind k move down by one, which makes their recorded positions wrong.
        body->index_current = false;
    }
}

void CMdfCodeList::RemoveCode(char class_letter, char code_letter) {
    for (std::uint32_t k = GetCount(); k > 0; --k) {
        if (body_.Get()->codes[k - 1].Is(class_letter, code_letter)) {
            RemoveAt(k - 1);
        }
    }
}

void CMdfCodeList::CollectClass(char class_letter, CMdfCodeList& into) const {
    // The second handle keeps the source stable when `into` is this same list.
    const CMdfCodeList codes = *this;
    for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
        const CMdfCode code = codes.GetItem(k);
        if (code.GetClass() == class_letter) {
            into.AppendCode(code);
        }
    }
}

void CMdfCodeList::RemoveAll() {
    // A list without a body gets one here, so IsEmpty is false afterwards although the count is 0.
    // Other handles keep their codes, because a shared body is copied before it is emptied.
    if (CMdfCodeListBody* body = Change(); body != nullptr) {
        body->codes.Free();
        body->index_current = false;
    }
}

CDynString CMdfCodeList::GetText() const {
    CDynString text;
    if (IsEmpty() || body_.Get()->status != 0) {
        return text;
    }
    for (std::uint32_t k = 0; k < GetCount(); ++k) {
        text.Append(body_.Get()->codes[k].GetText());
    }
    return text;
}

void CMdfCodeList::Parse(const CDynString& text) {
    RemoveAll();
    std::uint32_t start = 0;
    const std::uint32_t length = text.GetLength();
    // In "<pa1><cB0>x" the first piece covers positions 0 to 4 and the second 5 to 9; the 'x' at
    // 10 ends the reading.
    while (start < length && text.CharAt(start) == '<') {
        std::uint32_t end = start;
        while (end < length && text.CharAt(end) != '>') {
            ++end;
        }
        // A last piece without '>' is dropped, and the codes before it stay.
        if (end >= length) {
            return;
        }
        CMdfCode code;
        code.Parse(MdfSlice(text, start, end - start + 1));
        // A code whose letters name none ("<>", "<000>") has no place in a
        // list, which indexes its codes by their letters; written back it
        // would not read as the same code.
        if (IsMdfCodePair(code.GetClass(), code.GetCodeLetter()) && AppendCode(code) == 0) {
            return;
        }
        start = end + 1;
    }
}

bool CMdfCodeList::Equals(const CMdfCodeList& other) const {
    // Counts are compared before statuses, so a list emptied by a refused growth equals a list
    // without codes.
    if (GetCount() == 0 && other.GetCount() == 0) {
        return true;
    }
    if (GetStatus() != 0 || other.GetStatus() != 0 || GetCount() == 0 || other.GetCount() == 0) {
        return false;
    }
    const std::int32_t* mine = Index();
    const std::int32_t* theirs = other.Index();
    for (std::int32_t number = 0; number < kMdfCodeIndexCount; ++number) {
        // After this test both entries are set or both are not, so checking `mine` below is enough
        // before using `theirs` as a position.
        if ((mine[number] < 0) != (theirs[number] < 0)) {
            return false;
        }
        if (mine[number] >= 0 &&
            !body_.Get()->codes[static_cast<std::uint32_t>(mine[number])].Equals(
                other.body_.Get()->codes[static_cast<std::uint32_t>(theirs[number])])) {
            return false;
        }
    }
    return true;
}
