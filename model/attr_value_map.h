#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "rulelang/vocabulary/attr_value.h"

struct CAttrValueTable;

// Maps the attribute numbers 0 to 66 to typed values: the attribute cells of
// translation-side entries and, one for each side, of the number, group,
// punctuation and string nodes.
//
// A copy-on-write handle: copies share one table, and a change first gives
// the handle a table of its own. A handle without a table is the empty map,
// in which every attribute holds the empty value. When a table cannot be
// made, copied or grown, the status becomes 3000 and the handle is left
// without a table; the change that needed it is skipped.
class CAttrValueMap {
public:
    static constexpr std::int32_t kAttrCount = 67;

    CAttrValueMap() = default;
    // Shares the other's table and takes its status.
    CAttrValueMap(const CAttrValueMap& other);
    // Nothing when both share one table; otherwise releases this table,
    // shares the other's and takes its status.
    CAttrValueMap& operator=(const CAttrValueMap& other);
    ~CAttrValueMap() { Release(); }

    // 0, or 3000 after a table could not be made, copied or grown.
    std::int32_t GetStatus() const { return status_; }
    // True when the handle has no table.
    bool IsNull() const { return table_ == nullptr; }

    // A copy of the attribute's value; the empty value without a table and
    // for a number outside 0 to 66.
    CAttrValue Get(std::int32_t attribute) const;
    // Stores a copy of `value` for the attribute, after MakeUnique. A number
    // outside 0 to 66 changes nothing.
    void Set(std::int32_t attribute, const CAttrValue& value);

    // A word of the table that copies and the binary archive keep and
    // nothing reads; 0 without a table. Setting it makes the table the
    // handle's own first (MakeUnique).
    std::uint32_t GetLeadingWord() const;
    void SetLeadingWord(std::uint32_t word);

    // Gives the handle a table of its own: a new one of empty values when it
    // had none, a copy when it shared one. False when memory ran out.
    bool MakeUnique();
    // Drops this handle's share of the table; the map is empty afterwards.
    void Release();

    // Two length-tagged fields per attribute, in attribute order: the
    // attribute number in decimal, then the value's typed text. Empty
    // values and the number 0 are left out, so an empty map, with or
    // without a table, gives the empty text.
    CDynString ToText() const;
    // Releases the table; for a non-empty text, reads the ToText form into
    // a new table. A pair whose number field is not a decimal number below
    // 67 is skipped.
    void FromText(const CDynString& text);

private:
    friend class CBinArchive;

    // Stores `value` in the table, which is the handle's own; false when
    // the table had to grow and could not (status 3000, no table).
    bool Put(std::int32_t attribute, const CAttrValue& value);
    // Puts a copy of the table (none: an empty one) with room for `room`
    // more cells in its place; false, with status 3000 and no table, when
    // memory ran out.
    bool Replace(std::uint32_t room);

    std::int32_t status_ = 0;
    CAttrValueTable* table_ = nullptr;
};
