#pragma once

#include <cstdint>

// The layout of a language's coded string table ("<Stem>.MOD"), shared by
// the reader (CTableFile::LoadCodedStrings, morphology/inflection/
// table_file.h) and the table compiler.
//
// Every integer is little-endian.
//
// Header, at offset 0:
//   0  2  record count (signed)
//   2  2  byte size L of the record area (signed): record count x 56
//   4  L  the records
//
// Record, kCodedStringRecordSize bytes:
//   0   1  part-of-speech code
//   1   1  reserved
//   2   2  class code (signed 16-bit); look-ups compare it with a byte
//   4  22  text: a length byte, then up to 21 characters
//   26 30  condition (a feature expression): a length byte, then up to 29
//          characters

constexpr std::uint32_t kCodedStringHeaderSize = 4;
constexpr std::uint32_t kCodedStringRecordSize = 56;

constexpr std::uint32_t kRecordClassOffset = 2;
constexpr std::uint32_t kRecordTextOffset = 4;
constexpr std::uint32_t kRecordConditionOffset = 26;
constexpr std::uint32_t kLongestRecordText = 21;
constexpr std::uint32_t kLongestCondition = 29;

// The most records that the signed 16-bit byte size can describe.
constexpr std::uint32_t kMostCodedStringRecords = 0x7FFF / kCodedStringRecordSize;
