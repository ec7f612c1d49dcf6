#pragma once

#include <cstdint>
#include <string>

// Unicode characters in RTF: "\uN" gives a character by its UTF-16 code
// unit as a signed 16-bit number (N + 65536 for a negative N), a character
// beyond U+FFFF by its two surrogates, each followed by the characters that
// stand in for it in readers without Unicode ("\ucN" of them, 1 by default).

// The first and last high and low surrogates.
inline constexpr std::uint32_t kFirstHighSurrogate = 0xD800;
inline constexpr std::uint32_t kFirstLowSurrogate = 0xDC00;
inline constexpr std::uint32_t kLastLowSurrogate = 0xDFFF;

// The code point of a "\u" parameter: the code unit N, or N + 65536 for a
// negative N; -1 when the parameter is no 16-bit number.
std::int32_t RtfCodeUnit(std::int32_t parameter);

// The RTF of a Unicode scalar value: "\uN?" with N as a signed 16-bit
// number, two of them for a character beyond U+FFFF. The fallback "?"
// stands for the character in readers without Unicode; the text written
// must leave one fallback character in force ("\uc1", RTF's default).
std::string RtfUnicodeWord(std::uint32_t code_point);
