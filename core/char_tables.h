#pragma once

// The library's own character tables over 8-bit Windows-1252 text: case maps,
// the per-character table of base letters, accent marks, case and vowel flags,
// and the collation order with the weights derived from it. Case mapping,
// accent stripping and ordering go through these tables, never through the
// platform's locale, so that dictionary keys compare alike on every machine.
//
// Every table is constant data; all functions may be called at any time,
// including during static initialisation of other files.

#include <array>
#include <cstddef>

// One row of the character table.
struct CharRecord {
    unsigned char character; // the character's own code (equals its index)
    unsigned char base;      // the letter without accent, case kept
    unsigned char accent;    // ASCII stand-in for the accent, ' ' when none
    unsigned char upper;     // 1 for an upper-case letter, else 0
    unsigned char vowel;     // 1 for a vowel, else 0
};

// Accent marks found in CharRecord::accent:
//   '`' grave, '/' acute, '^' circumflex, '~' tilde, '"' diaeresis, 'o' ring,
//   'e' the e of a ligature (Æ, æ, Œ, œ), ',' cedilla, '-' the stroke of Ð and
//   ð, '|' the stroke of Ø and ø and the letters Þ and þ, 's' the second s of
//   ß, ' ' no accent.

// The upper-case form of c: 'a'-'z' → 'A'-'Z', š → Š, œ → Œ, à…þ → À…Þ
// (except ÷), ÿ → Ÿ. Every other code, ß included, is returned unchanged.
unsigned char UpperCaseOf(unsigned char c);

// The lower-case form of c: 'A'-'Z' → 'a'-'z', Š → š, Œ → œ, Ÿ → ÿ,
// À…Þ → à…þ (except ×). Every other code is returned unchanged.
unsigned char LowerCaseOf(unsigned char c);

// The character-table row of c. Characters without a row of their own get
// {c, c, ' ', 0, 0}.
const CharRecord& CharRecordOf(unsigned char c);

// The letter under c's accent, case kept ('Æ' → 'A', 'ß' → 's'); c itself when
// it has no accent or is not a letter.
unsigned char BaseLetterOf(unsigned char c);

// c's accent mark (see above); ' ' when it has none.
unsigned char AccentMarkOf(unsigned char c);

// True when the character table flags c as an upper-case letter: 'A'-'Z',
// À…Þ except ×, Œ and Ÿ. Š is not flagged, although š upper-cases to it.
bool IsUpperCaseLetter(unsigned char c);

// True when the character table flags c as a vowel (Y and y are not; Ø is, ø
// is not).
bool IsVowel(unsigned char c);

// c's position in the collation order, 0 to 255. A smaller weight sorts first.
unsigned char CollationWeightOf(unsigned char c);

// The table that maps every code to itself, the start of every other table.
constexpr std::array<unsigned char, 256> IdentityByteTable() {
    std::array<unsigned char, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = static_cast<unsigned char>(i);
    }
    return table;
}

// Whole tables, indexed by the unsigned character code.
const std::array<unsigned char, 256>& UpperCaseMap();
const std::array<unsigned char, 256>& LowerCaseMap();
const std::array<CharRecord, 256>& CharacterTable();

// The 256 codes from first to last in sort order (a permutation of 0..255).
const std::array<unsigned char, 256>& CollationOrder();

// The inverse of CollationOrder: CollationWeights()[c] is c's position in it.
const std::array<unsigned char, 256>& CollationWeights();
