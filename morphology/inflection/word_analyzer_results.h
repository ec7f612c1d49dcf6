#pragma once

#include <cstdint>

#include "core/value_records.h"

// The item list that the word services fill: texts with their codes, such
// as the inflection classes that a word may take with their names.
//
// The list grows as every CDynArray does; when memory runs out its status
// becomes 3000 and the list empties itself.
class CWordAnalyzerResults {
public:
    // Appends a copy of the item; false when it could not be stored.
    bool Append(const CStringCode& item) { return items_.Add(item); }
    // A copy of item `index`; an empty item {empty text, code 0} when the
    // index is not below the count.
    CStringCode At(std::uint32_t index) const { return items_.GetAt(index); }
    // Stores a copy of the item at `index`, growing the list to index + 1
    // items when needed (items skipped over are empty).
    void SetAt(std::uint32_t index, const CStringCode& item) { items_.SetAtGrow(index, item); }

    std::uint32_t GetCount() const { return items_.GetCount(); }
    // 0, or 3000 after the list ran out of memory.
    std::int32_t GetStatus() const { return items_.GetStatus(); }

private:
    CStringCodeArray items_;
};
