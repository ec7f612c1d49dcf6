#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "morphology/scan_token.h"

// The phrase tokens of one sentence, in the order the analysis found them.
// Shared by the engine and the rule runs through CScanTokenListRef, which
// counts the list's holders.
//
// Growth makes the needed index valid plus 5 slots (the first append gives
// 6, the sixth 11). When memory runs out the list stores 3000 in its status
// and in its error cell, and is cleared.
class CScanTokenList {
public:
    CScanTokenList() { tokens_.SetErrorCell(&status_); }
    CScanTokenList(const CScanTokenList&) = delete;
    CScanTokenList& operator=(const CScanTokenList&) = delete;
    ~CScanTokenList() = default;

    std::int32_t GetStatus() const { return status_; }
    // An owner's status word that also receives 3000; null for none.
    void SetErrorCell(std::int32_t* cell) { error_cell_ = cell; }
    std::uint32_t GetCount() const { return tokens_.GetCount(); }
    std::uint32_t GetCapacity() const { return tokens_.GetCapacity(); }

    // Makes slot n valid; false when memory ran out.
    bool Reserve(std::uint32_t n);
    bool Append(const CScanToken& token);
    // Stores the token in slot i, raising the count to i + 1 when lower.
    bool SetAt(std::uint32_t i, const CScanToken& token);
    // Token i; a shared empty token at or past the count.
    const CScanToken& At(std::uint32_t i) const { return tokens_.GetAt(i); }
    void Clear() { tokens_.RemoveAll(); }
    // A new list with copies of every token, the same count and status, on
    // the general heap (released through CScanTokenListRef); null when
    // memory ran out.
    CScanTokenList* Clone() const;

private:
    friend class CScanTokenListRef;

    // Copies the failure into the owner's cell; answers `stored`.
    bool Checked(bool stored);

    std::int32_t status_ = 0;
    std::uint32_t refs_ = 1;
    CDynArray<CScanToken> tokens_;
    std::int32_t* error_cell_ = nullptr;
};

// The counted handle of a sentence's token list: copies share the list, and
// the last handle to go frees it. A handle without a list answers an empty
// token for every index.
class CScanTokenListRef {
public:
    // No list, status 0.
    CScanTokenListRef() = default;
    CScanTokenListRef(const CScanTokenListRef& other);
    CScanTokenListRef& operator=(const CScanTokenListRef& other);
    ~CScanTokenListRef() { Release(); }

    // 0, or 3000 when a list could not be made or copied.
    std::int32_t GetStatus() const { return status_; }
    const CScanTokenList* GetList() const { return list_; }
    std::uint32_t GetCount() const { return list_ != nullptr ? list_->GetCount() : 0; }
    // Token i of the list; an empty token without a list.
    const CScanToken& At(std::uint32_t i) const;

    // The list for a change: a new empty one when there is none, a clone
    // when other handles share it. Null, with status 3000, when memory ran
    // out.
    CScanTokenList* Edit();
    // Drops this handle's share; the list is freed with the last one. The
    // handle has no list afterwards.
    void Release();

private:
    std::int32_t status_ = 0;
    CScanTokenList* list_ = nullptr;
};
