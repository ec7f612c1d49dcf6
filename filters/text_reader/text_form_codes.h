#pragma once

#include <cstdint>
#include <string_view>

#include "documents/mdf_code.h"
#include "documents/mdf_code_list.h"

// What the plain-text reader records about the form of a text, so that the
// plain-text writer gives it back in that form (filters/text_reader/README.md):
//
//   "dU0" flag, flag   header: the text is UTF-8; it began with a byte-order
//                      mark
//   "dL0" number, flag header: the line end of the text's lines (LineEnd);
//                      whether its last line ended with one
//   "pL0" number       paragraph format: the line end of this paragraph's
//                      lines, where it is not the one of "dL0"
//
// A document without these codes is a Windows-1252 text of carriage return
// and line feed line ends whose last line did not end.

// The three line ends of a plain text, as numbered in "dL0" and "pL0".
enum class LineEnd : std::uint8_t {
    kCrLf = 0,
    kLf = 1,
    kCr = 2,
};

// The bytes of `end`.
std::string_view LineEndBytes(LineEnd end);

// How a plain text is written: its encoding and its line ends.
struct TextForm {
    bool utf8 = false;
    bool byteOrderMark = false;
    LineEnd lineEnd = LineEnd::kCrLf;
    bool lastLineEnded = false;
};

// The "dU0" and "dL0" codes of `form`.
CMdfCode EncodingCode(const TextForm& form);
CMdfCode LineEndCode(const TextForm& form);
// The "pL0" code of a paragraph whose lines end with `end`.
CMdfCode ParagraphLineEndCode(LineEnd end);

// Takes a "dU0" or "dL0" code into `form`; false, with `form` as it was,
// for any other code. A line end of an unknown number is a carriage return
// and line feed.
bool TakeTextFormCode(const CMdfCode& code, TextForm& form);

// The line end that the paragraph format `format` gives ("pL0"), or
// `otherwise` when it gives none.
LineEnd ParagraphLineEnd(const CMdfCodeList& format, LineEnd otherwise);
