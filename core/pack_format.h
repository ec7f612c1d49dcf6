#pragma once

#include <cstdint>

// The layout of a package file ("*.lex"), shared by its reader (CPackFile,
// core/pack_file.h) and its writer (CPackWriter, core/pack_writer.h).
//
// All integers are little-endian; offsets count from the start of the file.
//
// Header, kPackHeaderSize bytes at offset 0:
//   0  36  first header text: a counted text (length byte, then the
//          characters), each character combined by exclusive-or with
//          kPackTextMask
//   36 10  second header text, stored the same way
//   46  6  format version: the counted text kPackVersion
//   52  2  member count, 16-bit unsigned
//
// Directory, right behind the header: one entry of kPackEntrySize bytes per
// member:
//   0   1  name length
//   1  12  the member's bare file name; the reader compares it in upper case
//          and cut to kPackNameLength characters, so the writer stores it so
//   13  3  not used (0)
//   16  4  offset of the member's first byte
//   20  4  not used (0)
//
// A member's length is not stored: it runs from its offset to the next larger
// offset of any entry, or to the end of the file when none is larger. The
// data may lie in any order, whatever the order of the directory.

constexpr std::uint32_t kPackHeaderSize = 54;
constexpr std::uint32_t kPackEntrySize = 24;

constexpr std::uint32_t kPackFirstTextOffset = 0;
constexpr std::uint32_t kPackFirstTextField = 36;
constexpr std::uint32_t kPackSecondTextOffset = 36;
constexpr std::uint32_t kPackSecondTextField = 10;
constexpr std::uint32_t kPackVersionOffset = 46;
constexpr std::uint32_t kPackCountOffset = 52;

constexpr std::uint32_t kPackEntryNameOffset = 1;
constexpr std::uint32_t kPackNameLength = 12;
constexpr std::uint32_t kPackEntryOffsetOffset = 16;

// The one version that the reader accepts.
constexpr char kPackVersion[] = "V2.01";
constexpr std::uint32_t kPackVersionLength = 5;

// Every character of the two header texts is stored combined with this byte.
constexpr unsigned char kPackTextMask = 0xA5;

// The largest member count that the count field holds.
constexpr std::uint32_t kPackMaxMembers = 0xFFFF;

// The header texts that the writer stores.
constexpr char kPackWriterFirstText[] = "Varnemont data package";
constexpr char kPackWriterSecondText[] = "lvdata";
