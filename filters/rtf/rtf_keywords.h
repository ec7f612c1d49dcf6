#pragma once

#include <cstdint>
#include <span>

#include "core/dyn_string.h"

// The RTF reader's control-word table: each control word with its token.
struct RtfKeyword {
    const char* word;
    std::int16_t token;
    const char* name;
};

// Sorts the table by control word, bytes compared as unsigned, keeping
// entries with equal words in their order.
void SortRtfKeywords(std::span<RtfKeyword> table);

// The token of `word` in a table sorted by SortRtfKeywords (binary search),
// 0 when it is not there.
std::int16_t LookupRtfKeyword(std::span<const RtfKeyword> table, const CDynString& word);
