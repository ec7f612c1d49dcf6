#pragma once

#include <cstdint>

// Recognition of a document's format from its first bytes.

// How many of the first bytes recognition looks at.
constexpr std::uint16_t kSniffBytes = 2048;

// The format kind (filters/format_kind.h) that `bytes`, the first `count`
// bytes of a document of `length` bytes (count at most kSniffBytes), show:
// with fewer than 12 bytes only the
// plain-text test runs; otherwise the tests of WordPerfect, the MDF header,
// RTF, Word for Windows 2, Windows Write, Ami Pro and HTML, in that order,
// the first that recognises the bytes deciding; then a file that begins as
// a PDF, PostScript, a picture (PNG, GIF, JPEG, TIFF), an archive (gzip,
// ZIP and the office documents made of one, 7-Zip, xz) or a program (ELF)
// does is not recognised, even when its first bytes pass for text; any
// other goes to the plain-text test (no control code but tab, line ends,
// form feed, bell, backspace and Ctrl-Z; in UTF-16 after its byte-order
// mark, either byte order, among its units). An MDF header
// answers the export kind of the source format it names, or
// MDF_UNKNOWNSOURCEFORMAT (documents/mdf_status.h) for letters that name
// none: such a document is MDF all the same, and no other test should take
// it for something else.
std::int32_t SniffFormat(const std::uint8_t* bytes, std::uint16_t count, std::int64_t length);

// The export kind of the two source-format letters at offset 22 of an MDF
// header ("AS" 10, "RT" 11, "P5" 12, "W2" 13, "WR" 14, "AM" 15, "P6" 16,
// "P7" 19, "W6" 17, "HT" 18), or kUnrecognisedKind.
std::int32_t MdfSourceFormatKind(const std::uint8_t* letters);
