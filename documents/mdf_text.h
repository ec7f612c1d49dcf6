#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// The literal text of MDF files. '\', '<' and '>' never stand in text as
// themselves: they are written "\092", "\060" and "\062", a backslash and the
// three-digit decimal character code. Any character may be written that way.

// The length of an escape: a backslash and three digits.
constexpr std::uint32_t kMdfEscapeLength = 4;

// True when an escape (a backslash and three decimal digits) begins at
// `position` of `text`.
bool IsMdfEscapeAt(const CDynString& text, std::uint32_t position);

// `text` with every '\', '<' and '>' written as its escape.
CDynString EscapeMdfText(const CDynString& text);

// `count` bytes of raw data as MDF text: '\', '<', '>' and also NUL, line
// feed and carriage return written as their escapes, so that the text
// holds no line break and no zero byte.
CDynString EscapeMdfBytes(const char* data, std::uint32_t count);

// `text` with every backslash followed by three decimal digits replaced by
// the character of that number modulo 256. A backslash not followed by
// three digits (a cut escape at the end of the text included) stays as it
// is.
CDynString UnescapeMdfText(const CDynString& text);

// Writes every '\', '<' and '>' of `text` as its escape, in place
// (EscapeMdfText).
void EscapeMarkup(CDynString& text);

// Decodes every escape of `text` in place (UnescapeMdfText).
void UnescapeText(CDynString& text);

// Decodes escapes in place, except those of '\', '<' and '>', which stay
// written out because the text still carries codes. The value of an escape
// is 100, 10 and 1 times the digit values of the three characters after the
// backslash (a character past the end counting as 0), modulo 256.
void UnescapeTextKeepMarkup(CDynString& text);

// The `count` characters of `text` from `start`, clipped to the text. Unlike
// CDynString::Mid, no count stands for "the rest".
CDynString MdfSlice(const CDynString& text, std::uint32_t start, std::uint32_t count);

// Appends one byte, the zero byte included (CDynString::AppendChar drops it).
void AppendByte(CDynString& text, char byte);
