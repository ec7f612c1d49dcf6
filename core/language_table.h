#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "core/dyn_string.h"
#include "core/wide_string.h"

// The six languages the engine knows, tying together their internal codes
// (1000 to 1005; 999 is "none"), their Windows primary language identifiers,
// and the names, file stems, abbreviations and letters that data files carry.
// Every look-up that finds nothing answers 999, 0, a blank or the empty
// text, never an error.

constexpr std::int32_t kLangDefault = 999;
constexpr std::int32_t kLangEnglish = 1000;
constexpr std::int32_t kLangSpanish = 1001;
constexpr std::int32_t kLangGerman = 1002;
constexpr std::int32_t kLangFrench = 1003;
constexpr std::int32_t kLangItalian = 1004;
constexpr std::int32_t kLangPortuguese = 1005;

struct CLanguageInfo {
    std::int32_t code;
    std::int32_t lang_id;     // Windows primary language identifier
    CDynString name;          // English name
    CDynString file_stem;     // used to build data-file names
    CDynString abbreviation;  // four lower-case letters
    char letter;              // one upper-case letter
    CDynString variant_chars; // character-variant groups; see GetLanguageCharMap
    std::uint8_t flag;
};

// The six rows in their fixed order: English, Spanish, French, Italian,
// German, Portuguese.
const std::array<CLanguageInfo, 6>& LanguageTable();

// Identifiers are masked to their low 10 bits (the primary language).
std::int32_t LangIdOfLanguage(std::int32_t code);
std::int32_t LanguageOfLangId(std::int32_t lang_id);
CDynString GetLanguageName(std::int32_t code);
CDynString GetLanguageFileStem(std::int32_t code);
CDynString GetLanguageAbbrev(std::int32_t code);
// The variant string: groups of a base character, its variants in the
// language's preferred order and the base again, so that stepping from a
// character's first occurrence to the next character cycles through its
// variants.
CDynString GetLanguageCharMap(std::int32_t code);
char GetLanguageLetter(std::int32_t code);
// The letters of the direction source -> target, "ES" for English to
// Spanish: the start of the names of the direction's files.
CDynString LanguagePairLetters(std::int32_t source, std::int32_t target);
// Case-blind match of the abbreviation.
std::int32_t LanguageFromAbbrev(const CDynString& abbreviation);
std::int32_t LanguageFromLetter(char letter);
std::uint8_t GetLanguageFlag(std::int32_t lang_id);
bool IsGermanFlag1(std::int32_t code, std::uint8_t flag);

// The fifteen language pairs, each unordered pair once, in a fixed order.
constexpr std::int32_t kLanguagePairCount = 15;
std::int32_t GetLanguagePairCount();
// (999, 999) past the end.
std::pair<std::int32_t, std::int32_t> GetLanguagePair(std::int32_t index);

std::int32_t GetDefaultLangId();
std::int32_t GetDefaultSourceLanguage();
std::int32_t GetDefaultTargetLanguage();
// "Tessaline", whatever the interface language.
CWideString GetEngineName(std::int32_t interface_lang_id);
// One neutral line naming the project, the same in every interface language.
CWideString GetEngineCopyright(std::int32_t interface_lang_id);

// The language's name in the interface language (German, Spanish, French,
// Italian or Portuguese by their identifiers, English otherwise).
CWideString GetLanguageDisplayName(std::int32_t lang_id, std::int32_t interface_lang_id);

// The class identifier of the translator of one direction, by Windows
// identifiers; empty for a pair that is not a direction.
CWideString GetLanguagePairGuid(std::int32_t source_lang_id, std::int32_t target_lang_id);
// The place of the direction among the thirty, English-Spanish first, in
// the order of their class identifiers; 30 for a pair that is not one.
std::int32_t DirectionRank(std::int32_t source_lang_id, std::int32_t target_lang_id);
