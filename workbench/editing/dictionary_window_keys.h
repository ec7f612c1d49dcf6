#pragma once

#include <cstdint>

namespace svl {
class Accelerator;
}

// The keys of the dictionary window (accelerator table 1294) and of the
// word search window (259): the commands their contents answer
// (lookup_content.h, word_search_content.h). The workbench and the
// dictionary editor fill their tables from these lists.
constexpr std::uint16_t kLookupWindowKeysId = 1294;
constexpr std::uint16_t kWordSearchWindowKeysId = 259;

// Tab, Shift+Tab, Return, and Ctrl+X, C and V.
void FillLookupWindowKeys(svl::Accelerator& table);
// Tab, Shift+Tab and Return.
void FillWordSearchWindowKeys(svl::Accelerator& table);
