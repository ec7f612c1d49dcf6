#pragma once

#include <array>
#include <string_view>

#include "core/dyn_string.h"

// One row of the entity table: a byte value of the engine's text
// (Windows-1252) and its entity name, empty for the bytes without one.
struct HtmlEntityRow {
    unsigned char character;
    std::string_view name;
};

// 256 rows, one per byte value; 67 of them named: quot, amp, lt, gt, nbsp
// and the Latin-1 letters 0xC0 to 0xFF but 0xD7 and 0xF7. Built at compile
// time and shared read-only.
const std::array<HtmlEntityRow, 256>& HtmlEntityTable();

// The longest numeric reference the reader decodes: '#' and three digits.
inline constexpr std::size_t kLongestDecodedNumber = 4;

// True when `name` is the name of a row, compared exactly (case included).
bool IsEntityName(std::string_view name);

// The byte an entity name stands for, or 0: a name of '#' and one to three
// decimal digits gives its value when that is at most 255; a name of a row
// gives the row's byte; anything else, a longer number included, gives 0.
unsigned char DecodeEntity(std::string_view name);

// The entity's byte as MDF text: '<', '>', '\', CR and LF as their escapes
// (documents/mdf_text.h), any other byte as itself; empty when the name
// gives 0.
CDynString EntityToMdfText(std::string_view name);
