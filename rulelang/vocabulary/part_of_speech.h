#pragma once

#include <array>
#include <cstdint>

#include "core/dyn_string.h"
#include "core/value_records.h"

// Part-of-speech codes as dictionary entries store them. The table below has
// two more records, 22 and 23, that are aliases for 15 and 11.
enum PartOfSpeechCode : std::uint8_t {
    kPosUnknown = 0,
    kPosNoun = 1,
    kPosPronoun = 2,
    kPosVerb = 3,
    kPosAdjective = 4,
    kPosAdverb = 5,
    kPosPreposition = 6,
    kPosConjunction = 7,
    kPosDemonstrative = 8,
    kPosArticle = 9,
    kPosRelative = 10,
    kPosPhrase = 11,
    kPosPossessiveAdjective = 12,
    kPosInterrogative = 13,
    kPosPersonalPronoun = 14,
    kPosPrefix = 15,
    kPosSuffix = 16,
    kPosNonGrammatical = 17,
    kPosIntensifier = 18,
    kPosTitle = 19,
    kPosQuantifier = 20,
    kPosNote = 21,
};

// One record of the part-of-speech table: the fixed part. The display name
// that goes with each record is filled from the message catalogue and read
// through PosDisplayName.
struct CPartOfSpeechInfo {
    // The code stored in entries; records 22 and 23 carry 15 and 11.
    std::uint8_t code;
    // Message numbers: the first gives the display name of records 22 and
    // 23, the second and third the pair of localised part-of-speech names.
    std::int32_t catalogueNumbers[3];
    // The four-character tag, such as "Noun" or "Adj.".
    const char* tag;
    // The display name of records 0 to 21 once names are localised; null for
    // the aliases, whose display name comes from the catalogue.
    const char* englishName;
};

constexpr std::uint32_t kPartOfSpeechRecordCount = 24;

// The 24 records, indexed by position 0 to 23.
const std::array<CPartOfSpeechInfo, kPartOfSpeechRecordCount>& PartOfSpeechTable();

// Look-ups by code index the table by position: only the code's low 8 bits
// count and an index above 23 is taken as 0. So code 22 reaches the "Mis2"
// record and code 257 the "Noun" record.

// The tag of the record at index `code`.
CDynString PosTagName(std::int32_t code);

// The display name of the record at index `code`; empty until the names are
// localised from the message catalogue.
CDynString PosDisplayName(std::int32_t code);

// Upper-cases `text` and trims blanks from both of its ends, in place, then
// answers the stored code of the first record (from index 0) whose
// upper-cased tag equals it exactly; 0 when none does.
std::uint8_t PosCodeFromTagName(CDynString& text);

// The stored code of the first record (from index 0) whose display name
// equals `text` exactly (case counts, no trimming); 0 when none does.
std::uint8_t PosCodeFromDisplayName(const CDynString& text);

// Fills the display names from the message catalogue
// (core/message_catalog.h): records 0 to 21 get their fixed English names
// ("Unknown", "Noun", ...) whatever the group; records 22 and 23 get the
// catalogue text of their first message number in `group` ("***" when the
// catalogue has none). The engine calls it once the catalogue is loaded;
// another call refills the names from its group.
void LocalizePartOfSpeechNames(std::int32_t group);

// The catalogue texts of the second and third message numbers of the record
// at index `code` (see PosTagName) in `group`: the pair of localised names of
// a part of speech. A missing text reads "***".
CStringPair PartOfSpeechNames(std::int32_t code, std::int32_t group);
