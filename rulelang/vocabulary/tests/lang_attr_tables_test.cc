/*
 * Checks the tables that say, per language and part of speech, which bits of a word's form cells
 * stand for a numbered grammatical form. ParseNotation reads the expected tables from short
 * strings and ExpectedCoverage reduces them to one form; ObservedCoverage measures the same
 * through the match and apply calls, and the two must agree. Later cases check Derive and
 * DerivePerson, which turn a word's cells into the vectors that the language and shared tables
 * read. The rest covers form descriptions, English verb cells and fully opened vectors.
 */
#include "rulelang/vocabulary/lang_attr_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/dyn_string.h"
#include "core/language_table.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

using Cells = std::array<std::uint8_t, kAllFormCellCount>;

// A 25-cell vector with the given (cell, value) pairs set.
Cells MakeCells(std::initializer_list<std::pair<int, int>> values) {
    // Cells that are not listed stay 0. The index is not checked, so a cell must lie in 0 to 24; a
    // cell given twice keeps its last value.
    Cells cells{};
    for (const auto& [cell, value] : values) {
        cells[cell] = static_cast<std::uint8_t>(value);
    }
    return cells;
}

// Sets cell 0 as well, which entries for every cell leave out.
Cells Filled(std::uint8_t value) {
    Cells cells;
    cells.fill(value);
    return cells;
}

// Bits of the features argument of Derive and DerivePerson. Their meaning depends on the part of
// speech: bit 0 is plural for a personal pronoun but masculine for a title, and a plain pronoun
// has its plural in bit 4.
constexpr std::uint32_t kPronounPlural = 1u << 4;
constexpr std::uint32_t kPProPlural = 1u << 0;
constexpr std::uint32_t kPProFirst = 1u << 1;
constexpr std::uint32_t kPProSecond = 1u << 2;
constexpr std::uint32_t kPProThird = 1u << 3;
constexpr std::uint32_t kPProFeminine = 1u << 5;
constexpr std::uint32_t kTitleMasculine = 1u << 0;
constexpr std::uint32_t kTitleFeminine = 1u << 1;

// The tables written out a second time, in a compact notation, so that the
// test does not read the sources' arrays: "k: c=v" is the entry {k, c, v};
// "k: c1,c2-c3=v" is one entry per listed cell; "k: every cell v" covers
// every cell from 1; "k any" makes the form always possible; "all" is 255.

constexpr const char* kEnglishNoun =
    "2: 1=5; 1: 1=10; 3: 1=12; 16: 0=5; 19: 0=10; 0 any; 4 any; 5 any; 6: 1=12";

// Cell 1 keeps the forms without a person, such as bit 1 for the infinitive and bit 4 for the
// gerund. Cells 2 and 3 are present and preterite, each with six person bits: 1, 2, 4 for the
// singular and 8, 16, 32 for the plural.
constexpr const char* kEnglishVerb =
    "23: 1=1; 14: 2-3=1; 17: 2-3=8; 15: 2-3=2; 18: 2-3=16; 16: 2-3=4; 19: 2-3=32; 27: 3=all; "
    "20: 1=2; 21: 1=4; 28: 2=all; 22: 1=4; 1 any; 2 any; 0 any; 4 any; 5 any";

// Forms 34 to 36 depend on bits. The forms marked "any" match whatever the cells hold, and
// excluding them clears nothing.
constexpr const char* kEnglishAdjective =
    "34: 1=1; 35: 1=2; 36: 1=4; 1 any; 2 any; 0 any; 4 any; 5 any; 6 any; 16 any; 19 any";

// With no "any" entries, an English adverb matches no form besides these three, unlike the
// adjective.
constexpr const char* kEnglishAdverb = "34: 1=1; 35: 1=2; 36: 1=4";

constexpr const char* kEnglishDemonstrative =
    "2: 1=1; 1: 1=2; 0 any; 4 any; 5 any; 16: 1=1; 19: 1=2";

// Forms 16 and 19 read cell 0 here, as in the noun table, while the demonstrative table reads them
// from cell 1.
constexpr const char* kEnglishArticle = "2: 1=1; 1: 1=2; 16: 0=1; 19: 0=2; 0 any; 4 any; 5 any";

// Forms that share a bit cannot be told apart: 0 and 8 both stand for bit 1, so excluding one
// excludes the other. The same holds for 4 and 9, and for 5 and 13.
constexpr const char* kEnglishPPro =
    "0: 1=1; 8: 1=1; 9: 1=2; 13: 1=8; 4: 1=2; 5: 1=8; 14 any; 15 any; 16 any; 17 any; 18 any; "
    "19 any";

constexpr const char* kEnglishQuantifier =
    "2: 1=1; 1: 1=2; 40: 1=4; 0 any; 4 any; 5 any; 16: 1=1; 19: 1=2";

// Written for the vector that Derive gives, where cell 1 has bit 1 for singular and bit 2 for
// plural.
constexpr const char* kEnglishLanguage = "2: 1=1; 1: 1=2";

// Written for the vector that DerivePerson gives. Cell 1 has one bit per person: 1, 2, 4 are first
// to third singular (forms 14 to 16) and 8, 16, 32 the plural (forms 17 to 19).
constexpr const char* kSharedPerson = "14: 1=1; 17: 1=8; 15: 1=2; 18: 1=16; 16: 1=4; 19: 1=32";

// Bits 1 and 2 are masculine and feminine singular, 4 and 8 the plurals. The masks are sums of
// these: singular 1 + 2 = 3, plural 4 + 8 = 12, masculine 1 + 4 = 5, feminine 2 + 8 = 10.
constexpr const char* kRomanceNoun =
    "2: 1-2=3; 1: 1-2=12; 38: 1-2=5; 39: 1-2=10; 16: 1-2=3; 19: 1-2=12; 71: 2=all; 0 any; 4 any; "
    "5 any";

constexpr const char* kRomancePronoun =
    "1: 1=12; 2: 1=3; 38: 1=5; 39: 1=10; 16: 1-2=3; 19: 1-2=12; 0 any; 4 any; 5 any";

constexpr const char* kRomanceAdjective =
    "1: 1-2=12; 2: 1-2=3; 38: 1-2=5; 39: 1-2=10; 16: 1-2=3; 19: 1-2=12; 36: 2=all; 0 any; 4 any; "
    "5 any";

// Articles have a further bit 16, which counts as singular (3 + 16 = 19) and as masculine (5 + 16
// = 21), but not as feminine or plural.
constexpr const char* kRomanceArticle =
    "2: 1-2=19; 1: 1-2=12; 38: 1-2=21; 39: 1-2=10; 16: 1-2=19; 19: 1-2=12; 0 any; 4 any; 5 any";

// Form 9 is the union of 12 and 41: 18 + 4 = 22. Excluding 9 therefore also removes what 12 and 41
// need.
constexpr const char* kRomancePPro =
    "8: 1=1; 0: 1=1; 12: 1-2=18; 41: 1-2=4; 9: 1-2=22; 13: 1=32; 11: 1=8; 4: 1-2=18; 5: 1-2=4; "
    "14 any; 15 any; 16 any; 17 any; 18 any";

constexpr const char* kRomanceQuantifier =
    "2: 1=3; 1: 1=12; 38: 1=5; 39: 1=10; 16: 1-2=3; 19: 1-2=12; 0 any; 4 any; 5 any";

// The four number and gender bits of the noun table, in cell 1 alone, because Derive gathers a
// word's cells there.
constexpr const char* kRomanceLanguage = "2: 1=3; 1: 1=12; 38: 1=5; 39: 1=10";

// Participle bits in cell 1 start at 2: masculine and feminine singular 2 and 4, plural 8 and 16.
// So 20 has 30, plural 60 has 8 + 16 = 24 and masculine 61 has 2 + 8 = 10. In the person forms,
// cell 9 is special: form 15 takes bits 1 and 2 there, hence the 3.
constexpr const char* kSpanishVerb =
    "20: 1=30; 21: 1=1; 22: 1=1; 23: 1=32; 14: 2-8=1; 17: 2-9=8; 15: 2-8=2, 9=3; 18: 2-9=16; "
    "16: 2-8=4; 19: 2-8=32; 33: 2-8=all; 28: 2=all; 27: 3=all; 26: 4,8=all; 24: 5=all; 25: 6=all; "
    "30: 7=all; 31: 8,10=all; 29: 9=all; 60: 1=24; 63: 1=6; 61: 1=10; 62: 1=20; 1: 1=24; 2: 1=39; "
    "0 any; 4 any; 5 any; 38: 1=43; 39: 1=20";

// Cell 10 belongs to form 69 here, while the Spanish table gives it to form 31.
constexpr const char* kFrenchVerb =
    "20: 1=30; 21: 1=1; 22: 1=1; 23: 1=32; 14: 2-8=1; 17: 2-10=8; 15: 2-8,10=2, 9=3; 18: 2-9=16; "
    "16: 2-8,10=4; 19: 2-8=32; 33: 2-8=all; 28: 2=all; 27: 3=all; 26: 4,8=all; 24: 5=all; "
    "25: 6=all; 30: 7=all; 31: 8=all; 29: 9=all; 60: 1=24; 63: 1=6; 61: 1=10; 62: 1=20; 1: 1=24; "
    "2: 1=39; 0 any; 4 any; 5 any; 38: 1=43; 39: 1=20; 69: 10=all";

// Differs from the Spanish table in form 31 alone, which has no cell 10.
constexpr const char* kItalianVerb =
    "20: 1=30; 21: 1=1; 22: 1=1; 23: 1=32; 14: 2-8=1; 17: 2-9=8; 15: 2-8=2, 9=3; 18: 2-9=16; "
    "16: 2-8=4; 19: 2-8=32; 33: 2-8=all; 28: 2=all; 27: 3=all; 26: 4,8=all; 24: 5=all; 25: 6=all; "
    "30: 7=all; 31: 8=all; 29: 9=all; 60: 1=24; 63: 1=6; 61: 1=10; 62: 1=20; 1: 1=24; 2: 1=39; "
    "0 any; 4 any; 5 any; 38: 1=43; 39: 1=20";

// Cell 13 is a second participle cell beside cell 1 for forms 20 and 60 to 63, though forms 1, 2,
// 38 and 39 still read cell 1 alone. Cells 10 to 12 carry the additional forms 66 to 68.
constexpr const char* kPortugueseVerb =
    "20: 1,13=30; 21: 1=1; 22: 1=1; 23: 1=32; 14: 2-8,10-12=1; 17: 2-12=8; 15: 2-8=2, 9-12=3; "
    "18: 2-12=16; 16: 2-8,10-12=4; 19: 2-8,10-12=32; 33: 2-8,10-12=all; 28: 2=all; 27: 3=all; "
    "26: 4,8=all; 24: 5=all; 25: 6=all; 30: 7=all; 31: 8=all; 29: 9=all; 66: 10=all; 67: 11=all; "
    "68: 12=all; 60: 1,13=24; 63: 1,13=6; 61: 1,13=10; 62: 1,13=20; 1: 1=24; 2: 1=39; 0 any; "
    "4 any; 5 any; 38: 1=43; 39: 1=20";

// Cells go in pairs of singular and plural: 1 and 2 masculine, 3 and 4 feminine, 5 and 6 neuter.
// Bits are cases. Dative and genitive have a second bit each, which gives the masks 4 + 32 = 36
// and 8 + 16 = 24.
constexpr const char* kGermanNoun =
    "38: 1-2=all; 39: 3-4=all; 43: 5-6=all; 2: 1,3,5=all; 1: 2,4,6=all; 3: 1-2=8; "
    "0: every cell 1; 4: every cell 2; 5: every cell 36; 6: every cell 24; 7: every cell 16; "
    "44: 1=1; 45: 1=2; 46: 1=4; 47: 1=8; 48: 3=1; 49: 3=2; 50: 3=4; 51: 3=8; 52: 5=1; 53: 5=2; "
    "54: 5=4; 55: 5=8; 56: 2,4,6=1; 57: 2,4,6=2; 58: 2,4,6=4; 59: 2,4,6=8; 16: 1,3,5=all; "
    "19: 2,4,6=all";

// Cells 1 to 4 are masculine, feminine, neuter and plural; bits 1, 2, 4, 8 are nominative,
// accusative, dative and genitive. Forms 44 to 59 run through the cells, four cases at a time:
// neuter dative is 44 + 2 * 4 + 2 = 54, so cell 3 with bit 4.
constexpr const char* kGermanDeclined =
    "0: every cell 1; 4: every cell 2; 5: every cell 4; 6: every cell 8; 38: 1=all; 39: 2=all; "
    "43: 3=all; 2: 1-3=all; 1: 4=all; 44: 1=1; 45: 1=2; 46: 1=4; 47: 1=8; 48: 2=1; 49: 2=2; "
    "50: 2=4; 51: 2=8; 52: 3=1; 53: 3=2; 54: 3=4; 55: 3=8; 56: 4=1; 57: 4=2; 58: 4=4; 59: 4=8; "
    "16: 1-3=all; 19: 4=all";

// Case and gender do not apply to a verb, so those forms are marked "any". Some forms overlap: 32
// covers cells 3 and 4, and 42 covers cells 4 and 5, so excluding either one empties cell 4 for
// both.
constexpr const char* kGermanVerb =
    "23: 1=1; 20: 1=2; 21: 1=4; 22: 1=4; 42: 4-5=all; 32: 3-4=all; 33: 2-8=all; 28: 2=all; "
    "30: 3=all; 31: 4=all; 26: 5=all; 29: 6=all; 70: 7=all; 69: 8=all; 14: 2-8=1; 17: 2-8=8; "
    "15: 2-8=2; 18: 2-8=16; 16: 2-8=4; 19: 2-8=32; 1 any; 2 any; 0 any; 4 any; 5 any; 6 any; "
    "38 any; 39 any; 43 any";

// The 24 cells are three blocks of eight (forms 34, 35, 36), each split into two groups of four
// (65, then 64), and each group runs masculine, feminine, neuter, plural. Cell 21 = 16 + 4 + 1 is
// therefore form 36, form 64, masculine. The combined gender and case forms 44 to 59 read the
// first block alone.
constexpr const char* kGermanAdjective =
    "38: 1,5,9,13,17,21=all; 39: 2,6,10,14,18,22=all; 43: 3,7,11,15,19,23=all; 0: every cell 1; "
    "4: every cell 2; 5: every cell 4; 6: every cell 8; 7: every cell 16; "
    "2: 1-3,5-7,9-11,13-15,17-19,21-23=all; 1: 4,8,12,16,20,24=all; 34: 1-8=all; 35: 9-16=all; "
    "36: 17-24=all; 65: 1-4,9-12,17-20=all; 64: 5-8,13-16,21-24=all; 44: 1,5=1; 45: 1,5=2; "
    "46: 1,5=4; 47: 1,5=8; 48: 2,6=1; 49: 2,6=2; 50: 2,6=4; 51: 2,6=8; 52: 3,7=1; 53: 3,7=2; "
    "54: 3,7=4; 55: 3,7=8; 56: 4,8=1; 57: 4,8=2; 58: 4,8=4; 59: 4,8=8; "
    "16: 1-3,5-7,9-11,13-15,17-19,21-23=all; 19: 4,8,12,16,20,24=all";

// Has no entry for form 34, and its bits start at 2, so form 34 matches no German adverb.
constexpr const char* kGermanAdverb = "35: 1=2; 36: 1=4";

// Form 9 has two specifications for the same cells. They add up to 2 + 4 = 6, which exercises the
// merging of entries in ExpectedCoverage.
constexpr const char* kGermanPPro =
    "8: every cell 1; 9: every cell 2, every cell 4; 12: every cell 2; 41: every cell 4; "
    "11: every cell 8; 0: every cell 1; 4: every cell 2; 5: every cell 4; 6: every cell 8; "
    "7: every cell 16; 14 any; 15 any; 16 any; 17 any; 18 any; 38 any; 39 any; 43 any";

// Two groups of four cells laid out like the declined words, so each gender has two cells, such as
// 1 and 5 for the masculine.
constexpr const char* kGermanQuantifier =
    "38: 1,5=all; 39: 2,6=all; 43: 3,7=all; 2: 1-3,5-7=all; 1: 4,8=all; 16: 1-3,5-7=all; "
    "19: 4,8=all; 44: 1,5=1; 45: 1,5=2; 46: 1,5=4; 47: 1,5=8; 48: 2,6=1; 49: 2,6=2; 50: 2,6=4; "
    "51: 2,6=8; 52: 3,7=1; 53: 3,7=2; 54: 3,7=4; 55: 3,7=8; 56: 4,8=1; 57: 4,8=2; 58: 4,8=4; "
    "59: 4,8=8; 0: every cell 1; 4: every cell 2; 5: every cell 4; 6: every cell 8; "
    "7: every cell 16";

// The layout of the declined words, since Derive folds German cells into it. Forms 16 and 19 are
// left to the shared person table.
constexpr const char* kGermanLanguage =
    "2: 1-3=all; 1: 4=all; 38: 1=all; 39: 2=all; 43: 3=all; 0: every cell 1; 4: every cell 2; "
    "5: every cell 4; 6: every cell 8; 44: 1=1; 45: 1=2; 46: 1=4; 47: 1=8; 48: 2=1; 49: 2=2; "
    "50: 2=4; 51: 2=8; 52: 3=1; 53: 3=2; 54: 3=4; 55: 3=8; 56: 4=1; 57: 4=2; 58: 4=4; 59: 4=8";

// These languages share one table for each part of speech listed for them, except for the verb,
// where each has its own.
const std::vector<std::int32_t> kRomance = {kLangSpanish, kLangFrench, kLangItalian,
                                            kLangPortuguese};

// One notation holds for every pairing of its languages with its parts of speech.
struct ExpectedTable {
    std::vector<std::int32_t> languages;
    std::vector<std::int32_t> partsOfSpeech;
    const char* notation;
};

// Lists the pairs that have a table. A missing pair, such as English with part of speech 2, is
// itself an expectation: that table must behave as if it had no entries. The list is built on the
// first call and then reused.
const std::vector<ExpectedTable>& ExpectedTables() {
    static const std::vector<ExpectedTable> tables = {
        {{kLangEnglish}, {1}, kEnglishNoun},
        {{kLangEnglish}, {3}, kEnglishVerb},
        {{kLangEnglish}, {4}, kEnglishAdjective},
        {{kLangEnglish}, {5}, kEnglishAdverb},
        {{kLangEnglish}, {8}, kEnglishDemonstrative},
        {{kLangEnglish}, {9}, kEnglishArticle},
        {{kLangEnglish}, {14}, kEnglishPPro},
        {{kLangEnglish}, {20}, kEnglishQuantifier},
        {kRomance, {1}, kRomanceNoun},
        {kRomance, {2, 8}, kRomancePronoun},
        {kRomance, {4}, kRomanceAdjective},
        {kRomance, {9}, kRomanceArticle},
        {kRomance, {14}, kRomancePPro},
        {kRomance, {20}, kRomanceQuantifier},
        {{kLangSpanish}, {3}, kSpanishVerb},
        {{kLangFrench}, {3}, kFrenchVerb},
        {{kLangItalian}, {3}, kItalianVerb},
        {{kLangPortuguese}, {3}, kPortugueseVerb},
        {{kLangGerman}, {1}, kGermanNoun},
        {{kLangGerman}, {2, 8, 9, 10, 12}, kGermanDeclined},
        {{kLangGerman}, {3}, kGermanVerb},
        {{kLangGerman}, {4}, kGermanAdjective},
        {{kLangGerman}, {5}, kGermanAdverb},
        {{kLangGerman}, {14}, kGermanPPro},
        {{kLangGerman}, {20}, kGermanQuantifier},
    };
    return tables;
}

// The notation of the language's own table; null for a code without one.
const char* ExpectedLanguageNotation(std::int32_t languageCode) {
    if (languageCode == kLangEnglish) {
        return kEnglishLanguage;
    }
    if (languageCode == kLangGerman) {
        return kGermanLanguage;
    }
    // A language outside the list, here the default one, has no table of its own.
    return std::ranges::find(kRomance, languageCode) != kRomance.end() ? kRomanceLanguage : nullptr;
}

const char* ExpectedNotation(std::int32_t languageCode, std::int32_t partOfSpeech) {
    for (const ExpectedTable& table : ExpectedTables()) {
        // The first row that holds both codes wins, so a pair should stand in one row only.
        if (std::ranges::find(table.languages, languageCode) != table.languages.end() &&
            std::ranges::find(table.partsOfSpeech, partOfSpeech) != table.partsOfSpeech.end()) {
            return table.notation;
        }
    }
    // Null means that no form may match for this pair, which the caller turns into an empty entry
    // list.
    return nullptr;
}

// One entry of a table after parsing. With cell 254 the value is a mere filler, since
// ExpectedCoverage then looks at the cell alone.
struct NotationEntry {
    int key;
    int cell; // 254 always possible, 255 every cell from 1
    int value;
};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// Gives at least one part, since the text after the last separator is added even when it is empty.
// The parts are views into the text, which must outlive them; here they point into string
// literals.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator)) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.push_back(text);
    return parts;
}

// std::stoi throws when no digit is found, so a slip in a notation string ends the test instead of
// passing as 0.
int Number(std::string_view text) {
    return std::stoi(std::string(Trim(text)));
}

// Turns a notation string into entries, one per listed cell. For example "38: 1-2=all" gives {38,
// 1, 255} and {38, 2, 255}, "6: every cell 24" gives {6, 255, 24}, and "0 any" gives {0, 254,
// 254}.
std::vector<NotationEntry> ParseNotation(std::string_view notation) {
    std::vector<NotationEntry> entries;
    for (std::string_view part : Split(notation, ";")) {
        part = Trim(part);
        // Must come before the search for a colon, which these parts do not have. The 4 removed
        // characters are the blank and "any".
        if (part.ends_with(" any")) {
            entries.push_back({Number(part.substr(0, part.size() - 4)), 254, 254});
            continue;
        }
        const std::size_t colon = part.find(':');
        const int key = Number(part.substr(0, colon));
        // Cell lists hold commas without blanks; specifications are
        // separated by a comma and a blank.
        for (std::string_view spec : Split(part.substr(colon + 1), ", ")) {
            spec = Trim(spec);
            if (spec.starts_with("every cell ")) {
                // The words "every cell " take 11 characters, so the number starts there.
                entries.push_back({key, 255, Number(spec.substr(11))});
                continue;
            }
            const std::size_t equals = spec.find('=');
            const std::string_view valueText = spec.substr(equals + 1);
            const int value = valueText == "all" ? 255 : Number(valueText);
            // In "2-8=2, 9=3" the comma with a blank has already split the specifications, so
            // commas left here separate cells, as in "4,8".
            for (std::string_view cells : Split(spec.substr(0, equals), ",")) {
                const std::size_t dash = cells.find('-');
                const int first = Number(cells.substr(0, dash));
                // Without a dash the range is a single cell, and first already holds the whole
                // text because substr stops at the end.
                const int last =
                    dash == std::string_view::npos ? first : Number(cells.substr(dash + 1));
                for (int cell = first; cell <= last; ++cell) {
                    entries.push_back({key, cell, value});
                }
            }
        }
    }
    return entries;
}

// What a table says about one form on a 25-cell vector: whether the form is
// always possible, and which bits of which cells stand for it.
struct FormCoverage {
    // Kept apart from the bits, because an always-possible form needs no bit and an exclusion
    // clears none for it.
    bool any = false;
    Cells bits{};

    bool operator==(const FormCoverage&) const = default;
};

// GoogleTest finds this by its name and uses it in failure messages. It lists the nonzero cells,
// for example "any; 1=10", instead of dumping bytes.
void PrintTo(const FormCoverage& coverage, std::ostream* out) {
    *out << (coverage.any ? "any;" : "");
    for (std::size_t cell = 0; cell < coverage.bits.size(); ++cell) {
        if (coverage.bits[cell] != 0) {
            *out << " " << cell << "=" << static_cast<int>(coverage.bits[cell]);
        }
    }
}

FormCoverage ExpectedCoverage(const std::vector<NotationEntry>& entries, int form) {
    FormCoverage coverage;
    for (const NotationEntry& entry : entries) {
        // A form may have several entries, so the loop goes on after a hit and ORs their bits
        // together.
        if (entry.key != form) {
            continue;
        }
        if (entry.cell == 254) {
            coverage.any = true;
        } else if (entry.cell == 255) {
            // Starts at 1 because cell 0 is outside "every cell"; an entry has to name cell 0
            // itself.
            for (std::size_t cell = 1; cell < coverage.bits.size(); ++cell) {
                coverage.bits[cell] |= entry.value;
            }
        } else if (entry.cell < static_cast<int>(coverage.bits.size())) {
            coverage.bits[entry.cell] |= entry.value;
        }
    }
    return coverage;
}

// The same, observed through a table's test and exclusion: the form is
// always possible when it matches a vector of zeros; the exclusion clears
// the bits that stand for it; and a form that is not always possible must
// match a vector with one bit set exactly when that bit stands for it.
template <typename MatchFn, typename ApplyFn>
FormCoverage ObservedCoverage(MatchFn matches, ApplyFn apply, int form) {
    FormCoverage coverage;
    // With no bit set, only an always-possible form can match.
    coverage.any = matches(form, Cells{});
    // Starting from all ones, the bits that the exclusion clears are those of the form, and the
    // complement turns them into a mask. If cell 1 goes from 255 to 245, its mask is 10.
    Cells cells = Filled(255);
    apply(form, cells);
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        coverage.bits[cell] = static_cast<std::uint8_t>(~cells[cell]);
    }
    // An always-possible form matches any vector, so single bits would tell nothing about it.
    if (!coverage.any) {
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            // Tries the eight bits of each of the 25 cells alone, 200 vectors per form. This ties
            // matching to the exclusion: a bit known to one but not the other fails here.
            for (int bit = 1; bit < 256; bit <<= 1) {
                const bool matched = matches(form, MakeCells({{static_cast<int>(cell), bit}}));
                EXPECT_EQ(matched, (coverage.bits[cell] & bit) != 0)
                    << "form " << form << " cell " << cell << " bit " << bit;
            }
        }
    }
    return coverage;
}

std::vector<int> FormsToProbe() {
    // Values outside the tables. 256 would turn into form 0 if it were cut to one byte, and the
    // others must not match by accident either.
    std::vector<int> forms = {-1, 255, 256, 1000};
    // The highest form in the notations is 71, so 72 checks one step past it.
    for (int form = 0; form <= 72; ++form) {
        forms.push_back(form);
    }
    return forms;
}

constexpr std::int32_t kAllCodes[] = {kLangEnglish, kLangSpanish,    kLangGerman, kLangFrench,
                                      kLangItalian, kLangPortuguese, kLangDefault};

TEST(LangAttrTablesTest, LookUpGivesTheLanguagesInstanceOrTheDefault) {
    for (std::int32_t code : kAllCodes) {
        EXPECT_EQ(LangAttrTablesFor(code).GetLanguageCode(), code);
    }
    // Codes next to the known range and far from it must give the same default object, hence the
    // comparison of addresses.
    for (std::int32_t code : {0, -1, 998, 1006, 2000}) {
        EXPECT_EQ(&LangAttrTablesFor(code), &LangAttrTablesFor(kLangDefault)) << code;
    }
    EXPECT_NE(&LangAttrTablesFor(kLangSpanish), &LangAttrTablesFor(kLangFrench));
}

TEST(LangAttrTablesTest, EveryPartOfSpeechTableHoldsExactlyItsEntries) {
    for (std::int32_t code : kAllCodes) {
        const CLangAttrTables& tables = LangAttrTablesFor(code);
        // A part of speech outside 0 to 31 has no table: nothing matches even a full vector, and
        // applying a form reports false.
        for (std::int32_t pos : {-1, 32, 33, 255}) {
            Cells cells = Filled(255);
            EXPECT_FALSE(tables.Matches(pos, 0, cells)) << code << " pos " << pos;
            EXPECT_FALSE(tables.Apply(pos, 1, cells)) << code << " pos " << pos;
        }
        // Goes through all 32 parts of speech, so a table that exists without being expected is
        // noticed as well.
        for (std::int32_t pos = 0; pos < 32; ++pos) {
            const char* notation = ExpectedNotation(code, pos);
            const std::vector<NotationEntry> entries =
                notation != nullptr ? ParseNotation(notation) : std::vector<NotationEntry>();
            const auto matches = [&](int form, const Cells& cells) {
                return tables.Matches(pos, form, cells);
            };
            // Adapts Apply to the probe and checks its result on the way. The probe calls it with
            // a full vector, where some bits must remain.
            const auto apply = [&](int form, Cells& cells) {
                const bool empty = tables.Apply(pos, form, cells);
                EXPECT_FALSE(empty) << "no form clears a full vector";
            };
            for (int form : FormsToProbe()) {
                SCOPED_TRACE(testing::Message()
                             << "language " << code << " pos " << pos << " form " << form);
                EXPECT_EQ(ObservedCoverage(matches, apply, form), ExpectedCoverage(entries, form));
            }
        }
    }
}

TEST(LangAttrTablesTest, LanguageAndSharedTablesHoldExactlyTheirEntries) {
    for (std::int32_t code : kAllCodes) {
        const CLangAttrTables& tables = LangAttrTablesFor(code);
        const char* notation = ExpectedLanguageNotation(code);
        const std::vector<NotationEntry> language =
            notation != nullptr ? ParseNotation(notation) : std::vector<NotationEntry>();
        // The same person table is expected for each language, the default included.
        const std::vector<NotationEntry> shared = ParseNotation(kSharedPerson);
        for (int form : FormsToProbe()) {
            SCOPED_TRACE(testing::Message() << "language " << code << " form " << form);
            EXPECT_EQ(
                ObservedCoverage(
                    [&](int f, const Cells& cells) { return tables.MatchesLanguage(f, cells); },
                    [&](int f, Cells& cells) { tables.ApplyLanguage(f, cells); }, form),
                ExpectedCoverage(language, form));
            EXPECT_EQ(ObservedCoverage(
                          [&](int f, const Cells& cells) { return tables.MatchesShared(f, cells); },
                          [&](int f, Cells& cells) { tables.ApplyShared(f, cells); }, form),
                      ExpectedCoverage(shared, form));
        }
    }
}

TEST(LangAttrTablesTest, MatchingFollowsTheEntryKinds) {
    const CLangAttrTables& english = LangAttrTablesFor(kLangEnglish);
    const CLangAttrTables& german = LangAttrTablesFor(kLangGerman);
    // 5 is bits 1 and 4. The noun mask for form 2 is 5 and for form 1 is 10, so the first test
    // finds bits and the second none.
    const Cells singular = MakeCells({{1, 5}});
    EXPECT_TRUE(english.Matches(kPosNoun, 2, singular));
    EXPECT_FALSE(english.Matches(kPosNoun, 1, singular));
    // "Nominative" is always possible for an English noun, even with no bit.
    EXPECT_TRUE(english.Matches(kPosNoun, 0, Cells{}));
    // English pronouns have no table.
    for (int form = 0; form < 72; ++form) {
        EXPECT_FALSE(english.Matches(kPosPronoun, form, Filled(255))) << form;
    }
    // 258 cut to one byte would be form 2, which a full vector matches; the whole number has to be
    // compared.
    EXPECT_FALSE(english.Matches(kPosNoun, 256 + 2, Filled(255)));
    // German "Nominative" addresses every cell, so it needs a bit.
    EXPECT_FALSE(german.Matches(kPosNoun, 0, Cells{}));
    // German "Genitive": bit 8 or 16 in any cell from 1 on, never cell 0.
    EXPECT_TRUE(german.Matches(kPosNoun, 6, MakeCells({{6, 16}})));
    EXPECT_TRUE(german.Matches(kPosNoun, 6, MakeCells({{24, 8}})));
    // 24 stands in cell 0, which does not count, and the 4 in cell 3 is not part of 24.
    EXPECT_FALSE(german.Matches(kPosNoun, 6, MakeCells({{0, 24}, {3, 4}})));
}

TEST(LangAttrTablesTest, ShortVectorsReadZerosAndIgnoreFarCells) {
    const CLangAttrTables& german = LangAttrTablesFor(kLangGerman);
    // An entry for every cell never matches a vector without cell 1.
    const std::uint8_t cellZeroOnly[] = {255};
    EXPECT_FALSE(german.Matches(kPosNoun, 0, cellZeroOnly));
    // An empty vector is valid input and reads as having no bits.
    EXPECT_FALSE(german.Matches(kPosNoun, 6, std::span<const std::uint8_t>()));
    // German adjective "Plural" names cells 4 to 24; a 3-cell vector has
    // none of them.
    std::uint8_t three[] = {255, 255, 255};
    EXPECT_FALSE(german.Matches(kPosAdjective, 1, three));
    // Nothing was excluded, and the result is false because the bits of the three cells are still
    // there.
    EXPECT_FALSE(german.Apply(kPosAdjective, 1, three));
    EXPECT_EQ(std::vector<int>(three, three + 3), std::vector<int>({255, 255, 255}));
    // An exclusion for every cell reaches the last cell of a long vector.
    std::array<std::uint8_t, 40> wide;
    wide.fill(1);
    wide[0] = 0;
    EXPECT_TRUE(german.Apply(kPosNoun, 0, wide));
}

TEST(LangAttrTablesTest, ApplyClearsTheFormsBitsAndTellsWhetherAnyAreLeft) {
    const CLangAttrTables& english = LangAttrTablesFor(kLangEnglish);
    Cells cells = MakeCells({{1, 15}});
    // 15 without the plural mask 10 leaves 5, so the result is false: bits remain.
    EXPECT_FALSE(english.Apply(kPosNoun, 1, cells));
    EXPECT_EQ(cells, MakeCells({{1, 5}}));

    cells = MakeCells({{1, 10}});
    // 10 is covered by the mask completely. Nothing is left, and the result is true.
    EXPECT_TRUE(english.Apply(kPosNoun, 1, cells));
    EXPECT_EQ(cells, Cells{});

    // Cell 0 counts as a bit that is left.
    cells = MakeCells({{0, 1}, {1, 10}});
    EXPECT_FALSE(english.Apply(kPosNoun, 1, cells));

    // An always-possible form excludes nothing.
    cells = MakeCells({{1, 15}});
    EXPECT_FALSE(english.Apply(kPosNoun, 0, cells));
    EXPECT_EQ(cells, MakeCells({{1, 15}}));

    // Without a table nothing changes, even on an empty vector.
    cells = Cells{};
    // True means that an exclusion emptied the vector. With no table there is no exclusion, so the
    // result is false although the vector is empty.
    EXPECT_FALSE(LangAttrTablesFor(kLangDefault).Apply(kPosNoun, 1, cells));
    cells = Filled(255);
    EXPECT_FALSE(LangAttrTablesFor(kLangDefault).Apply(kPosNoun, 1, cells));
    EXPECT_EQ(cells, Filled(255));
    LangAttrTablesFor(kLangDefault).ApplyLanguage(1, cells);
    EXPECT_EQ(cells, Filled(255));
}

// Shared by the tests of Derive and DerivePerson. The features matter for pronouns and titles,
// whose number, gender or person does not come from the cells.
struct DeriveCase {
    std::int32_t language;
    std::int32_t partOfSpeech;
    Cells cells;
    std::uint32_t features;
    Cells expected;
};

TEST(LangAttrTablesTest, DeriveGivesTheNumberGenderAndCaseVector) {
    // Bits in cells 0, 1, 2 and 7 show whether a case rebuilds the vector, empties it or leaves it
    // alone. The English quantifier is in between: cell 1 is cut from 7 to 7 & 3 = 3 and the rest
    // stays.
    const Cells someCells = MakeCells({{0, 9}, {1, 7}, {2, 3}, {7, 1}});
    // For an English noun, 12 is 4 + 8, one singular and one plural bit, giving 1 + 2 = 3. An
    // Italian participle's 24 moves down one bit to 12, and 32 becomes masculine singular. In
    // German, noun cells 1, 3 and 6 go to masculine, feminine and plural; dative 32 becomes 32 + 4
    // = 36 and genitive 16 becomes 16 + 8 = 24. Adjective cells 1, 5 and 21 are all masculine and
    // merge to 7. For a German personal pronoun, plural outranks gender, and no gender bit means
    // neuter.
    const DeriveCase cases[] = {
        // English: cell 1 singular (1) and plural (2).
        {kLangEnglish, kPosNoun, MakeCells({{1, 12}, {2, 5}}), 0, MakeCells({{1, 3}})},
        {kLangEnglish, kPosNoun, MakeCells({{1, 4}}), 0, MakeCells({{1, 1}})},
        {kLangEnglish, kPosPronoun, someCells, kPronounPlural, MakeCells({{1, 2}})},
        {kLangEnglish, kPosPronoun, someCells, kPProPlural, MakeCells({{1, 1}})},
        {kLangEnglish, kPosPersonalPronoun, someCells, kPProPlural, MakeCells({{1, 2}})},
        {kLangEnglish, kPosVerb, someCells, 0, MakeCells({{1, 3}})},
        {kLangEnglish, kPosTitle, someCells, 0, MakeCells({{1, 3}})},
        {kLangEnglish, kPosArticle, someCells, 0, someCells},
        {kLangEnglish, kPosQuantifier, someCells, 0, MakeCells({{0, 9}, {1, 3}, {2, 3}, {7, 1}})},
        {kLangEnglish, kPosPreposition, someCells, 0, Cells{}},
        {kLangEnglish, 25, someCells, 0, Cells{}},
        // Spanish and the others: masculine and feminine, singular and plural.
        {kLangSpanish, kPosNoun, MakeCells({{1, 1}, {2, 8}}), 0, MakeCells({{1, 9}})},
        {kLangFrench, kPosPronoun, someCells, 0, someCells},
        {kLangItalian, kPosVerb, MakeCells({{1, 24}, {2, 1}}), 0, MakeCells({{1, 12}})},
        {kLangItalian, kPosVerb, MakeCells({{1, 32}}), 0, MakeCells({{1, 1}})},
        {kLangItalian, kPosVerb, MakeCells({{1, 64}}), 0, Cells{}},
        {kLangPortuguese, kPosAdjective, MakeCells({{1, 16}, {2, 34}}), 0, MakeCells({{1, 3}})},
        {kLangSpanish, kPosPersonalPronoun, someCells, kPProFeminine | kPProPlural,
         MakeCells({{1, 8}})},
        {kLangSpanish, kPosPersonalPronoun, someCells, 0, MakeCells({{1, 3}})},
        {kLangFrench, kPosTitle, someCells, kTitleMasculine | kTitleFeminine, MakeCells({{1, 5}})},
        {kLangFrench, kPosTitle, someCells, kTitleFeminine, MakeCells({{1, 10}})},
        {kLangFrench, kPosTitle, someCells, 0, MakeCells({{1, 15}})},
        {kLangFrench, kPosPreposition, someCells, 0, Cells{}},
        // German: masculine, feminine, neuter and plural by case.
        {kLangGerman, kPosNoun, MakeCells({{1, 16}, {2, 0}, {3, 32}, {4, 0}, {5, 0}, {6, 1}}), 0,
         MakeCells({{1, 24}, {2, 36}, {3, 0}, {4, 1}})},
        {kLangGerman, kPosArticle, someCells, 0, someCells},
        {kLangGerman, kPosVerb, someCells, 0, MakeCells({{1, 15}, {2, 15}, {3, 15}, {4, 15}})},
        {kLangGerman, kPosAdjective, MakeCells({{1, 1}, {5, 2}, {21, 4}, {24, 8}, {12, 2}}), 0,
         MakeCells({{1, 7}, {4, 10}})},
        {kLangGerman, kPosPersonalPronoun, MakeCells({{1, 15}}), kPProFeminine,
         MakeCells({{2, 7}})},
        {kLangGerman, kPosPersonalPronoun, MakeCells({{1, 15}}), kPProFeminine | kPProPlural,
         MakeCells({{4, 7}})},
        {kLangGerman, kPosPersonalPronoun, MakeCells({{1, 2}}), 0, MakeCells({{3, 2}})},
        {kLangGerman, kPosPreposition, someCells, 0, Cells{}},
        // The default instance leaves everything alone.
        {kLangDefault, kPosNoun, someCells, 0, someCells},
    };
    for (const DeriveCase& c : cases) {
        // Derive works in place, so each case runs on a copy of its constant input.
        Cells cells = c.cells;
        LangAttrTablesFor(c.language).Derive(c.partOfSpeech, cells, c.features);
        EXPECT_EQ(cells, c.expected) << "language " << c.language << " pos " << c.partOfSpeech;
    }
}

TEST(LangAttrTablesTest, DerivePersonGivesThePersonVector) {
    const Cells someCells = MakeCells({{0, 9}, {1, 7}, {2, 3}, {7, 1}});
    // Nouns are third person: 4 for singular, 32 for plural, 36 for both. Finite verb cells are
    // ORed: English cells 2 and 3 give 4 | 17 = 21, and Spanish cells 2 and 10 give 1 | 32 = 33,
    // while cells 1 and 11 are ignored. Personal pronouns use the features: second person plural
    // is 2 << 3 = 16, first outranks third, and with no person bit all three are open, 7 in the
    // singular or 7 << 3 = 56 in the plural.
    const DeriveCase cases[] = {
        {kLangEnglish, kPosNoun, MakeCells({{1, 6}}), 0, MakeCells({{1, 36}})},
        {kLangEnglish, kPosNoun, MakeCells({{1, 8}}), 0, MakeCells({{1, 32}})},
        {kLangEnglish, kPosPronoun, someCells, kPronounPlural, MakeCells({{1, 32}})},
        {kLangEnglish, kPosVerb, MakeCells({{1, 1}, {2, 4}, {3, 17}}), 0, MakeCells({{1, 21}})},
        {kLangEnglish, kPosAdjective, someCells, 0, MakeCells({{1, 36}})},
        {kLangEnglish, kPosPersonalPronoun, someCells, kPProPlural | kPProSecond,
         MakeCells({{1, 16}})},
        {kLangEnglish, kPosPersonalPronoun, someCells, kPProFirst | kPProThird,
         MakeCells({{1, 1}})},
        {kLangEnglish, kPosPersonalPronoun, someCells, 0, MakeCells({{1, 7}})},
        {kLangEnglish, kPosPreposition, someCells, 0, Cells{}},
        {kLangSpanish, kPosVerb, MakeCells({{1, 255}, {2, 1}, {10, 32}, {11, 2}}), 0,
         MakeCells({{1, 33}})},
        {kLangSpanish, kPosPersonalPronoun, someCells, kPProThird | kPProPlural,
         MakeCells({{1, 32}})},
        {kLangSpanish, kPosPersonalPronoun, someCells, kPProSecond, MakeCells({{1, 2}})},
        {kLangPortuguese, kPosPersonalPronoun, someCells, kPProPlural, MakeCells({{1, 56}})},
        // Other words are third person, by the number of their derived vector.
        {kLangSpanish, kPosNoun, MakeCells({{1, 1}, {2, 4}}), 0, MakeCells({{1, 36}})},
        {kLangFrench, kPosNoun, MakeCells({{2, 8}}), 0, MakeCells({{1, 32}})},
        {kLangFrench, kPosPreposition, someCells, 0, Cells{}},
        {kLangGerman, kPosVerb, MakeCells({{2, 1}, {8, 4}}), 0, MakeCells({{1, 5}})},
        {kLangGerman, kPosPersonalPronoun, someCells, kPProFirst | kPProPlural,
         MakeCells({{1, 8}})},
        {kLangGerman, kPosNoun, MakeCells({{1, 16}, {3, 32}, {6, 1}}), 0, MakeCells({{1, 36}})},
        {kLangGerman, kPosNoun, MakeCells({{2, 2}}), 0, MakeCells({{1, 32}})},
        {kLangGerman, kPosArticle, MakeCells({{3, 4}}), 0, MakeCells({{1, 4}})},
        {kLangDefault, kPosVerb, someCells, 0, someCells},
    };
    for (const DeriveCase& c : cases) {
        Cells cells = c.cells;
        LangAttrTablesFor(c.language).DerivePerson(c.partOfSpeech, cells, c.features);
        EXPECT_EQ(cells, c.expected) << "language " << c.language << " pos " << c.partOfSpeech;
    }
}

TEST(LangAttrTablesTest, DerivedVectorsAnswerTheLanguageAndSharedTests) {
    // A German neuter singular dative noun: the language table sees the
    // neuter dative, the shared table the third person singular.
    const CLangAttrTables& german = LangAttrTablesFor(kLangGerman);
    Cells number = MakeCells({{5, 32}});
    // Copied before Derive overwrites number, because both derivations need the word's original
    // cells.
    Cells person = number;
    german.Derive(kPosNoun, number, 0);
    german.DerivePerson(kPosNoun, person, 0);
    // Cell 5 with bit 32 becomes cell 3 with 36. Form 54 asks for bit 4 in cell 3 and finds it;
    // form 53 asks for bit 2 and does not.
    EXPECT_TRUE(german.MatchesLanguage(54, number));
    EXPECT_FALSE(german.MatchesLanguage(53, number));
    // A singular cell gives bit 4 of the person vector, which is form 16; form 19 would need 32.
    EXPECT_TRUE(german.MatchesShared(16, person));
    EXPECT_FALSE(german.MatchesShared(19, person));
}

TEST(LangAttrTablesTest, DescribeFormsNamesTheMatchingFormsInOrder) {
    struct Case {
        std::int32_t language;
        std::int32_t partOfSpeech;
        Cells cells;
        const char* expected;
    };
    // The order is that of the descriptions, not of the form numbers: Singular, form 2, comes
    // before Plural, form 1. Always-possible forms are left out, or the English verb with empty
    // cells would not give an empty text.
    const Case cases[] = {
        {kLangEnglish, kPosNoun, MakeCells({{1, 15}}), "Singular, Plural, Possessive"},
        {kLangEnglish, kPosNoun, MakeCells({{1, 2}}), "Plural"},
        {kLangEnglish, kPosVerb, Cells{}, ""},
        {kLangEnglish, kPosVerb, MakeCells({{1, 5}, {3, 1}}), "Preterite, Gerund, Infinitive"},
        {kLangEnglish, kPosPronoun, Filled(255), ""},
        {kLangFrench, kPosVerb, MakeCells({{1, 1}, {10, 1}}), "Gerund, AdjFromPresPart"},
        {kLangSpanish, kPosVerb, MakeCells({{10, 1}}), "Past Subjunctive"},
        {kLangPortuguese, kPosVerb, MakeCells({{2, 1}, {12, 1}}), "Present, Personal Infinitive"},
        {kLangItalian, kPosAdjective, MakeCells({{1, 4}}), "Plural, Masculine"},
        {kLangGerman, kPosNoun, Filled(255),
         "MasculineNominative, MasculineAccusative, MasculineDative, MasculineGenitive, "
         "FeminineNominative, FeminineAccusative, FeminineDative, FeminineGenitive, "
         "NeuterNominative, NeuterAccusative, NeuterGenitive, PluralNominative, "
         "PluralAccusative, PluralDative, PluralGenitive"},
        {kLangGerman, kPosRelative, MakeCells({{3, 4}}), ""},
        {kLangGerman, kPosRelative, MakeCells({{3, 8}}), "NeuterGenitive"},
        {kLangGerman, kPosVerb, MakeCells({{1, 4}, {7, 1}}), "Present Participle, AdjFromPastPart"},
        {kLangDefault, kPosNoun, Filled(255), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            std::string(
                LangAttrTablesFor(c.language).DescribeForms(c.partOfSpeech, c.cells).GetStr()),
            c.expected)
            << "language " << c.language << " pos " << c.partOfSpeech;
    }
}

TEST(LangAttrTablesTest, EnglishBeFormsSetsTheVerbCells) {
    struct Case {
        const char* root;
        const char* word;
        std::uint8_t analysis;
        Cells expected;
    };
    // For the root "be" the word decides and the analysis byte is ignored: "are" gives 58 = 2 + 8
    // + 16 + 32, second person singular and all plurals, and "was" gives 1 + 4 = 5 in cell 3.
    // Letter case counts, so "Are" gives nothing, and the root "Be" is treated like other verbs.
    // For those the analysis decides: 2 opens the third person singular, 3 the infinitive and all
    // six present persons, 4 all six preterite persons.
    const Case cases[] = {
        {"be", "be", 0, MakeCells({{1, 1}})},
        {"be", "am", 0, MakeCells({{2, 1}})},
        {"be", "is", 0, MakeCells({{2, 4}})},
        {"be", "are", 31, MakeCells({{2, 58}})},
        {"be", "was", 0, MakeCells({{3, 5}})},
        {"be", "were", 0, MakeCells({{3, 58}})},
        {"be", "being", 0, MakeCells({{1, 4}})},
        {"be", "been", 0, MakeCells({{1, 2}})},
        {"be", "Are", 31, Cells{}},
        {"be", "", 31, Cells{}},
        {"go", "go", 3, MakeCells({{1, 1}, {2, 63}})},
        {"go", "went", 4, MakeCells({{3, 63}})},
        {"go", "going", 24, MakeCells({{1, 6}})},
        {"Be", "are", 2, MakeCells({{2, 4}})},
        {"go", "go", 0, Cells{}},
    };
    for (const Case& c : cases) {
        // The other cells start full, so the expected zeros prove that old content is cleared.
        Cells cells = Filled(255);
        // Cell 1 is input as well as output: it brings the analysis byte, which has to be read
        // before the cells are cleared.
        cells[1] = c.analysis;
        EnglishBeForms(cells, c.root, c.word);
        EXPECT_EQ(cells, c.expected) << c.root << " " << c.word;
    }
    // A vector too short for cell 2 keeps only what fits.
    std::uint8_t two[] = {7, 1};
    EnglishBeForms(two, "go", "go");
    EXPECT_EQ(std::vector<int>(two, two + 2), std::vector<int>({0, 1}));
}

TEST(LangAttrTablesTest, AllFormCellsOpensTheCellsOfThePartOfSpeech) {
    struct Case {
        std::int32_t language;
        std::int32_t partOfSpeech;
        int lastCell;
        std::uint8_t value;
    };
    // A last cell of 0 stands for a vector of zeros, expected where nothing is opened, as for the
    // default language and the unknown code 1006. English adjectives and adverbs open bit 1 alone,
    // not the whole cell.
    const Case cases[] = {
        {kLangEnglish, kPosNoun, 2, 255},
        {kLangEnglish, kPosVerb, 3, 255},
        {kLangEnglish, kPosAdjective, 1, 1},
        {kLangEnglish, kPosAdverb, 1, 1},
        {kLangEnglish, kPosPersonalPronoun, 1, 255},
        {kLangEnglish, kPosPronoun, 0, 0},
        {kLangSpanish, kPosNoun, 1, 255},
        {kLangPortuguese, kPosVerb, 9, 255},
        {kLangFrench, kPosPersonalPronoun, 0, 0},
        {kLangGerman, kPosNoun, 6, 255},
        {kLangGerman, kPosPossessiveAdjective, 4, 255},
        {kLangGerman, kPosVerb, 9, 255},
        {kLangGerman, kPosAdjective, 8, 255},
        {kLangGerman, kPosPersonalPronoun, 1, 255},
        {kLangGerman, kPosAdverb, 0, 0},
        {kLangDefault, kPosNoun, 0, 0},
        {1006, kPosNoun, 0, 0},
    };
    for (const Case& c : cases) {
        Cells expected{};
        // Starts at 1, so cell 0 is expected to stay 0 in each case, and so are the cells past the
        // last one.
        for (int cell = 1; cell <= c.lastCell; ++cell) {
            expected[cell] = c.value;
        }
        EXPECT_EQ(AllFormCells(c.language, c.partOfSpeech), expected)
            << "language " << c.language << " pos " << c.partOfSpeech;
    }
}

} // namespace
