#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/shared_body.h"
#include "core/value_records.h"

// A list of text pairs with one label text, e.g. the words of a sentence
// (the first text of pair i is word i).
//
// A copy-on-write handle: copies share one body, and every change first
// gives the handle a body of its own. A handle without a body is the empty
// list. When a body cannot be made or copied, the status becomes 3000 and the
// change is skipped.
class CStringPairList {
public:
    // 0, or 3000 after a body could not be made or copied.
    std::int32_t GetStatus() const { return status_; }

    // 0 when empty.
    std::uint32_t GetCount() const;
    // The texts of pair `index`; empty when the index is out of range.
    CDynString GetFirst(std::uint32_t index) const;
    CDynString GetSecond(std::uint32_t index) const;
    CDynString GetLabel() const;

    void AddPair(const CDynString& first, const CDynString& second);
    // Replaces both texts of pair `index`; nothing when it is out of range.
    void SetPair(std::uint32_t index, const CDynString& first, const CDynString& second);
    void SetLabel(const CDynString& label);

private:
    friend class CBinArchive;

    struct Body {
        std::uint32_t refs = 1;
        CDynArray<CStringPair> pairs;
        CDynString label;
    };

    std::int32_t status_ = 0;
    SharedBody<Body> body_;
};
