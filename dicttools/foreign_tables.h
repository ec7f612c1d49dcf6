#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The fixed tables of the converter of Parlomate dictionaries
// (dicttools/foreign_dict_converter.h).

// One source abbreviation of a part of speech and the suite's code for it
// (rulelang/vocabulary/part_of_speech.h).
struct PartOfSpeechAbbreviation {
    std::string_view abbreviation;
    std::uint8_t partOfSpeech;
};

// The 24 abbreviations of the source's sense lines.
extern const std::array<PartOfSpeechAbbreviation, 24> PartOfSpeechAbbreviations;

// The part of speech of `abbreviation`, compared without regard to case
// after trimming blanks; 0 for an abbreviation the table lacks.
std::uint8_t PartOfSpeechOfAbbreviation(std::string_view abbreviation);

// One bit of the source's per-sense attribute word, for one part of speech,
// and the attribute specification it stands for.
struct ForeignAttribute {
    std::string_view name;
    std::uint8_t partOfSpeech;
    std::uint32_t mask; // one bit set
};

// 97 rows grouped by part of speech. Row 0, "<Slot 0>", and row 1,
// "Animate", both name bit 0 of a noun: reading a source sense finds the
// second, writing names both.
extern const std::array<ForeignAttribute, 97> ForeignAttributeTable;

// The source's separable prefixes of German verbs, by index. This system
// names none of them: all 56 names are empty.
extern const std::array<std::string_view, 56> SeparablePrefixTable;
