#pragma once

#include <cstdint>

#include "rulelang/vocabulary/attr_spec_list.h"

// The longest dictionary name the new-dictionary dialog allows: long file
// names are always available here.
constexpr std::uint16_t MaxDictionaryNameLength() {
    return 31;
}

// Copies `source` into `target` (the same specifications in the same order
// and the same status) and answers `target`, so that the call can stand as
// an argument.
inline CAttrSpecList& AssignFeatureSpec(CAttrSpecList& target, const CAttrSpecList& source) {
    target = source;
    return target;
}
