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
//   "dV0" number       header: the text is UTF-16 (Utf16Order), read into
//                      the document as UTF-8 ("dU0" says UTF-8)
//   "pL0" number       paragraph format: the line end of this paragraph's
//                      lines, where it is not the one of "dL0"
//   "pW0" flag         paragraph format, flag 0: the paragraph was one line
//                      of a text of short lines, so it is written back on
//                      one line, not wrapped
//
// A document without these codes is a Windows-1252 text of carriage return
// and line feed line ends whose last line did not end, every paragraph of
// short-line text wrapped.

// The three line ends of a plain text, as numbered in "dL0" and "pL0".
enum class LineEnd : std::uint8_t {
    kCrLf = 0,
    kLf = 1,
    kCr = 2,
};

// The byte order of a UTF-16 text, as numbered in "dV0".
enum class Utf16Order : std::uint8_t {
    kNone = 0,
    kLittleEndian = 1,
    kBigEndian = 2,
};

// The bytes of `end`.
std::string_view LineEndBytes(LineEnd end);

// How a plain text is written: its encoding and its line ends.
struct TextForm {
    bool utf8 = false;
    bool byteOrderMark = false;
    LineEnd lineEnd = LineEnd::kCrLf;
    bool lastLineEnded = false;
    // UTF-16 with its byte-order mark, in this byte order; `utf8` is then
    // set too, as the document holds the text in UTF-8.
    Utf16Order utf16 = Utf16Order::kNone;
};

// The "dU0", "dL0" and "dV0" codes of `form`.
CMdfCode EncodingCode(const TextForm& form);
CMdfCode LineEndCode(const TextForm& form);
CMdfCode Utf16Code(const TextForm& form);
// The "pL0" code of a paragraph whose lines end with `end`.
CMdfCode ParagraphLineEndCode(LineEnd end);

// The "pW0" code of a paragraph that was one line.
CMdfCode OneLineParagraphCode();

// Takes a "dU0", "dL0" or "dV0" code into `form`; false, with `form` as it was,
// for any other code. A line end of an unknown number is a carriage return
// and line feed.
bool TakeTextFormCode(const CMdfCode& code, TextForm& form);

// The line end that the paragraph format `format` gives ("pL0"), or
// `otherwise` when it gives none.
LineEnd ParagraphLineEnd(const CMdfCodeList& format, LineEnd otherwise);

// Whether the paragraph format `format` lets the paragraph be wrapped: it
// has no "pW0" code of flag 0.
bool ParagraphIsWrapped(const CMdfCodeList& format);
