#pragma once

#include <cstdint>
#include <vector>

#include "core/dyn_string.h"
#include "platform/ui/geometry.h"

// One drawn row of the inflection view: where its word stands and the word.
struct InflectionCell {
    svl::Rectangle rectangle;
    CDynString text;
};

// The drawn rows in drawing order; past the end an empty cell.
class InflectionCellList {
public:
    void Clear() { cells_.clear(); }
    void Append(InflectionCell cell) { cells_.push_back(std::move(cell)); }
    std::uint16_t GetCount() const { return static_cast<std::uint16_t>(cells_.size()); }
    const InflectionCell& GetAt(std::uint32_t index) const {
        static const InflectionCell empty;
        return index < cells_.size() ? cells_[index] : empty;
    }

private:
    std::vector<InflectionCell> cells_;
};
