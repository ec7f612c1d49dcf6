#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/dyn_string.h"

// One entry of a form table: the form `key` stands for the bits `value` of
// the cell `cell`. A form may have several entries: a word can be the form
// when any one of them matches, and excluding the form applies all of them.
struct CAttrTableEntry {
    std::uint8_t key;
    std::uint8_t cell;
    std::uint8_t value;
};

// `cell` (and `value`) of an entry whose form is always possible; excluding
// the form changes nothing.
constexpr std::uint8_t kAttrAnyForm = 254;
// `cell` of an entry that covers every cell from 1 to the vector's last.
constexpr std::uint8_t kAttrEveryCell = 255;
// `value` that stands for all eight bits of a cell.
constexpr std::uint8_t kAttrAllBits = 255;

// A form table; empty where a language has none.
using CAttrTable = std::span<const CAttrTableEntry>;

// Part-of-speech codes index a language's tables from 0 to 31.
constexpr std::size_t kAttrTableSlots = 32;

// The fixed tables of one language.
struct CLangAttrTableSet;

// The per-language attribute tables: how the morphology forms of the rule
// language (form numbers 0 to 71: 0 "Nominative", 1 "Plural", 2 "Singular",
// 3 "Possessive", ...) map onto the cells of a word's form vector.
//
// A form vector is a row of byte cells numbered from 0, each a set of eight
// bits whose meaning depends on the language and the part of speech (an
// English verb keeps the persons of the present tense in cell 2, for
// instance). Beside the form vector a translation entry keeps two agreement
// vectors derived from it: the number, gender and case vector (Derive), read
// through the language's own table, and the person vector (DerivePerson),
// read through one table shared by every language.
//
// The cells are passed as spans over the caller's bytes; reads beyond the
// last cell give 0 and writes beyond it are dropped. Part-of-speech codes
// are those of the part-of-speech table (1 noun, 2 pronoun, 3 verb, ...);
// codes of 32 and above have no table. Every operation depends only on its
// arguments and the fixed tables; none of them fails.
class CLangAttrTables {
public:
    // The tables of a language code: 1000 to 1005 get their language's
    // tables, any other code none.
    explicit CLangAttrTables(std::int32_t languageCode);

    std::int32_t GetLanguageCode() const { return language_code_; }

    // True when the part of speech's table says the word can be the form:
    // an entry of the form is an always-possible entry, or the cell it names
    // shares a bit with it (an entry for every cell looks at the cells from
    // 1 to the last). False without a table, and for a form number that no
    // entry has (any of 256 or more, or below 0).
    bool Matches(std::int32_t partOfSpeech, std::int32_t form,
                 std::span<const std::uint8_t> cells) const;
    // The same test on the language's own table (false for a code without
    // one) and on the shared person table.
    bool MatchesLanguage(std::int32_t form, std::span<const std::uint8_t> cells) const;
    bool MatchesShared(std::int32_t form, std::span<const std::uint8_t> cells) const;

    // Excludes the form: clears the bits of every entry of the form (every
    // cell from 1 on for an entry for every cell; nothing for an
    // always-possible entry). True when every cell is 0 afterwards; false
    // when a bit is left, or when the part of speech has no table, in which
    // case the cells are left alone.
    bool Apply(std::int32_t partOfSpeech, std::int32_t form, std::span<std::uint8_t> cells) const;
    // The same exclusion through the language's own table (nothing for a
    // code without one) and through the shared person table.
    void ApplyLanguage(std::int32_t form, std::span<std::uint8_t> cells) const;
    void ApplyShared(std::int32_t form, std::span<std::uint8_t> cells) const;

    // Rewrites `cells`, a copy of a word's form vector, into the word's
    // number, gender and case vector (the vector that MatchesLanguage reads). `features` is the
    // word's 32-bit feature word, bit i meaning the part of speech's feature
    // number i. The default code (999) leaves the cells unchanged.
    void Derive(std::int32_t partOfSpeech, std::span<std::uint8_t> cells,
                std::uint32_t features) const;
    // Rewrites `cells`, a copy of a word's form vector, into the word's
    // person vector (the vector that MatchesShared reads): cell 1 holds first, second and third
    // person singular in bits 1, 2 and 4 and the plurals in 8, 16 and 32.
    // The default code leaves the cells unchanged.
    void DerivePerson(std::int32_t partOfSpeech, std::span<std::uint8_t> cells,
                      std::uint32_t features) const;

    // The display names of the forms the cells match for the part of speech
    // in this language ("Singular, Plural, Possessive"), in a fixed order
    // per part of speech, joined by ", "; the empty text when none matches.
    CDynString DescribeForms(std::int32_t partOfSpeech, std::span<const std::uint8_t> cells) const;

private:
    CAttrTable TableFor(std::int32_t partOfSpeech) const;
    CAttrTable LanguageTable() const;

    // Null for a code without tables.
    const CLangAttrTableSet* set_;
    std::int32_t language_code_;
};

// The process-wide tables of a language code: those of 1000 to 1005, and
// the default instance (code 999, without tables) for any other code. The
// seven instances are made on first use and never change.
const CLangAttrTables& LangAttrTablesFor(std::int32_t languageCode);

// Sets the form vector of an English verb from its analysis. When `root` is
// exactly "be", `word` names the form: "be", "am", "is", "are", "was",
// "were", "being" or "been" (any other word leaves every cell 0). Otherwise
// the analysis bits of cell 1 decide: 1 infinitive and present except third
// singular, 2 present third singular, 4 preterite, 8 past participle, 16
// present participle. Every other cell becomes 0. Texts compare exactly.
void EnglishBeForms(std::span<std::uint8_t> cells, const CDynString& root, const CDynString& word);

// The cells of a vector made by AllFormCells.
constexpr std::size_t kAllFormCellCount = 25;

// A vector in which every form of the part of speech is possible in the
// language: the cells that its forms use are 255 (cell 1 of an English
// adjective or adverb is 1), the rest 0; all 0 for a language or part of
// speech without forms.
std::array<std::uint8_t, kAllFormCellCount> AllFormCells(std::int32_t languageCode,
                                                         std::int32_t partOfSpeech);
