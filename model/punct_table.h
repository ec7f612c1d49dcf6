#pragma once

#include <array>
#include <cstdint>

#include "core/dyn_string.h"

// One punctuation text and its code.
struct CPunctEntry {
    const char* text;
    std::int32_t code;
};

// 128 entries and the end entry.
constexpr std::uint32_t kPunctTableSize = 129;

// The punctuation texts and their codes, ended by an entry with code 0.
// Four groups, each in the order of the base texts: the 34 base texts;
// "-" in front of each (the double-quote texts left out; "~-~" and "~--~"
// stand for "-" and "--"); "-" after each (the same left out; "~--~~" for
// "--" and "}-," for "},"); "~" in front of each (the two double-quote
// texts with a hyphen left out; "~~~-" and "~~~--" for "-" and "--"). A
// text that appears twice is found at its first place.
const std::array<CPunctEntry, kPunctTableSize>& PunctuationTable();

// The code of the first entry whose text equals `text` exactly; 0 when
// there is none.
std::int32_t PunctTypeOf(const CDynString& text);

// The text of the first entry with `code` (always a base text); empty when
// none has it.
CDynString GetPunctTypeName(std::int32_t code);
