#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// The text of the ruleset being compiled. The compilation driver sets it
// (wrapped in its procedure header and escaped by PrepareRuleSource); the
// scanner reads it from the front in pieces with ReadRuleSource. The text
// is process-wide: one compilation runs at a time.

// The text with every byte of 0x80 and above, and every "~", written as "~"
// and the byte's value in exactly three decimal digits (0xE9 becomes
// "~233", "~" becomes "~126"), so that the scanner sees 7-bit text only.
CDynString PrepareRuleSource(const CDynString& text);

// The reverse of PrepareRuleSource: each "~" and the three characters after
// it become the byte (d1 * 100 + d2 * 10 + d3) modulo 256, where each digit
// is the character's code minus 48 (any character is taken as a digit) and
// a character beyond the end of the text reads as the code 0. The other
// characters are copied as they stand.
CDynString DecodeRuleSourceEscapes(const CDynString& text);

// Makes `text` the source text, to be read from its start.
void SetRuleSource(const CDynString& text);

// Takes up to `n` characters from the front of the source text into
// `buffer`, which must have room for them, and removes them from the text;
// `count` receives their number, 0 at the end of the text.
void ReadRuleSource(char* buffer, std::uint32_t& count, std::uint32_t n);
