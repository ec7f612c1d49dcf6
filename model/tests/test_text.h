#pragma once

#include <cstdint>
#include <string>

#include "core/dyn_string.h"
#include "model/access_path.h"

// The text as a std::string, for comparisons in tests.
inline std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// The default access path on `side` (0 source, 1 target).
inline CAccessPath Side(std::uint32_t side) {
    return CAccessPath::OnSide(side);
}
