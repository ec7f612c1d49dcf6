#pragma once

#include <cstdint>

// The layout of a language's inflection tables ("<Stem>.VER"), shared by the
// reader (CTableFile::LoadInflectionTables, morphology/inflection/
// table_file.h) and the table compiler.
//
// Every integer is little-endian; 16-bit values are signed unless said
// otherwise. Offsets count from the start of the file.
//
// Header, kInflectionHeaderSize bytes at offset 0, kept whole by the
// inflector:
//   0    40  version: a length byte, then that many characters; it must be
//            the length and the characters of InflectionTableVersion
//   40    2  class count C
//   42    2  group-table entry count G
//   44    2  paradigm count P
//   46    2  stem-rule count S
//   48    2  ending count E
//   50    2  text-pool size T in bytes
//   52    2  reserved
//   54    2  a value kept by the inflector
//   56    2  spelling-rule count R
//   58  338  reserved
//   396 22 x 132  one row per part of speech 0 to 21: class base (unsigned
//            16-bit), 4 reserved bytes, label list (a length byte and up to
//            125 characters, items separated by '|')
//
// Tables, in this order from offset 3300:
//   2 x C    group offset of each class, class 1 first: the index, counted from
//            0, of the class's group-1 entry in the group table
//   2 x G    group table: paradigm numbers; 0 = the group has no paradigm,
//            255 = the form does not exist, else a paradigm 1 to P
//   16 x P   paradigms, eight unsigned 16-bit references each: slot 0 a stem
//            rule (1 to S), slots 1 to 6 the endings of forms 1 to 6 (1 to
//            E), slot 7 the parent paradigm (1 to P); 0 and 0xFFFF refer to
//            nothing, and 0xFFFF ends a parent chain
//   2 x S    stem-rule text references (unsigned)
//   4 x E    ending references: flags byte, stem-rule number byte (0 to S),
//            text reference (unsigned 16-bit)
//   T        text pool
//   16 x R   spelling rules: a length byte (0 to 11) and 11 characters, the
//            part-of-speech code, the resulting tag, the suffix length, one
//            reserved byte
//   2        attribute-record count A (unsigned)
//   27 x A   attribute records: 2 reserved bytes, then the 25 attribute
//            cells of class 1, 2, ... in order
//
// A text reference holds the text's offset in the pool in its low 12 bits
// and its length (0 to 15) in its high 4 bits; the text ends early at a zero
// byte.

constexpr std::uint32_t kInflectionHeaderSize = 3300;

constexpr std::uint32_t kVersionFieldSize = 40;
constexpr std::uint32_t kClassCountOffset = 40;
constexpr std::uint32_t kGroupEntryCountOffset = 42;
constexpr std::uint32_t kParadigmCountOffset = 44;
constexpr std::uint32_t kStemRuleCountOffset = 46;
constexpr std::uint32_t kEndingCountOffset = 48;
constexpr std::uint32_t kTextPoolSizeOffset = 50;
constexpr std::uint32_t kFurtherValueOffset = 54;
constexpr std::uint32_t kSpellingRuleCountOffset = 56;

constexpr std::uint32_t kHeaderRowsOffset = 396;
constexpr std::uint32_t kHeaderRowCount = 22;
constexpr std::uint32_t kHeaderRowSize = 132;
constexpr std::uint32_t kRowLabelOffset = 6;
constexpr std::uint32_t kLongestLabelList = 125;

constexpr std::uint32_t kFormGroupLimit = 24;
constexpr std::uint32_t kParadigmSlots = 8;
constexpr std::uint32_t kParadigmParentSlot = 7;
// Forms 1 to 6 have an ending slot each.
constexpr std::uint32_t kLastForm = 6;
// The most paradigms that following parents and '#' references may visit
// for one form.
constexpr std::uint32_t kLongestParadigmWalk = 6;
constexpr std::uint32_t kEndingReferenceSize = 4;
constexpr std::uint32_t kSpellingRuleSize = 16;
constexpr std::uint32_t kLongestRuleText = 11;
constexpr std::uint32_t kAttributeRecordSize = 27;
constexpr std::uint32_t kAttributeRecordSkip = 2;
constexpr std::uint32_t kAttributeCellCount = 25;

// The group-table value of a group without a paradigm, and of a form that
// does not exist; paradigm 255 can therefore never be addressed.
constexpr std::int32_t kNoParadigm = 0;
constexpr std::int32_t kAbsentForm = 255;
// A paradigm reference that refers to nothing and ends a parent chain.
constexpr std::uint32_t kNoReference = 0xFFFF;

constexpr std::uint32_t kTextOffsetMask = 0x0FFF;
constexpr std::uint32_t kTextLengthShift = 12;
constexpr std::uint32_t kLongestTableText = 15;
constexpr std::uint32_t kLargestTextPool = 4096;

// The version text that every inflection-table file must carry: 38
// characters, compared exactly with the file's length byte and characters.
inline constexpr char InflectionTableVersion[] = "Varnemont Inflection Tables Version 01";
constexpr std::uint32_t kInflectionTableVersionLength = sizeof(InflectionTableVersion) - 1;
static_assert(kInflectionTableVersionLength == 38);

// The counts of the header, as read (before any check).
struct CInflectionCounts {
    std::int32_t classes = 0;
    std::int32_t group_entries = 0;
    std::int32_t paradigms = 0;
    std::int32_t stem_rules = 0;
    std::int32_t endings = 0;
    std::int32_t pool_bytes = 0;
    std::int32_t spelling_rules = 0;
    // The value at offset 54, kept for the inflector.
    std::int32_t further_value = 0;
};
