#pragma once

#include <cstdint>

#include "documents/mdf_code.h"

// A character that Windows-1252 cannot hold travels through MDF text as
// the extended code "eu0" with its Unicode code point as a signed number:
// "<eu0v+00008594>" stands for U+2192, the right arrow. The import filters
// write one code for each such character of their source; the engine's
// document translation keeps a run of them as a word of its own that it
// leaves in its place; the export filters write the character back in
// their own form (a Unicode control word, a numeric character reference,
// UTF-8 bytes).

// The character code of `code_point`; an empty code when `code_point` is
// not a Unicode scalar value (zero, a surrogate, past U+10FFFF).
CMdfCode UnicodeCharCode(std::uint32_t code_point);

// The code point of a character code; 0 when `code` is not one or holds no
// Unicode scalar value.
std::uint32_t UnicodeCharOf(const CMdfCode& code);

// True for the Unicode scalar values: 1 to U+10FFFF without the
// surrogates.
bool IsUnicodeScalar(std::uint32_t code_point);
