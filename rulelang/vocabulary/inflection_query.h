#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/query_cache.h"
#include "rulelang/vocabulary/attr_spec_list.h"

// Key of the inflection question: the inflected forms of a word. The
// specification lists match as sets, so the same specifications in another
// order make the same key.
struct CInflectionQueryKey {
    CDynString word;
    std::uint8_t first_code = 0;
    std::uint8_t second_code = 0;
    std::int32_t value = 0;
    CAttrSpecList specs;

    bool Matches(const CInflectionQueryKey& other) const {
        return first_code == other.first_code && word == other.word &&
               second_code == other.second_code && value == other.value &&
               specs.Equals(other.specs);
    }
};

using CInflectionCache = CQueryCache<CInflectionQueryKey, CDynStringArray>;
